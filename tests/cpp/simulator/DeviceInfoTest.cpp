/*
 * Checks how DeviceInfo derives a user language from locale variables and a machine id from
 * network adapters, and how AppEvent carries a kind and a payload through an event dispatcher.
 * DeviceInfo takes both of its sources as callables, so the helpers below feed it fixed values and
 * count reads; collect() runs before the getters are checked. One test uses the shared instance
 * with real system sources and only checks the shape of the id.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventDispatcher.h"
#include "tests/cpp/support/LogCapture.h"
#include "simulator/app/AppEvent.h"
#include "simulator/settings/DeviceInfo.h"

namespace {

using desktop::NetworkAdapter;
using Kind = NetworkAdapter::Kind;

// A missing name gives an empty string, as an unset variable would. The map is captured by value
// so the lookup outlives its argument.
DeviceInfo::Environment environment(std::map<std::string, std::string> values) {
    return [values](const char* name) {
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    };
}

// Hands out the same list on every call and, when given a counter, counts the calls, so tests can
// see how often adapters are read.
DeviceInfo::AdapterSource adapters(std::vector<NetworkAdapter> list, int* calls = nullptr) {
    return [list, calls] {
        if (calls) ++*calls;
        return list;
    };
}

TEST(DeviceInfo, UserLanguageFromTheLocaleEnvironment) {
    // The first variable set in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG wins. The codeset
    // and modifier are cut off and the underscore becomes a hyphen. C, POSIX and C.UTF-8 give en
    // even when lower variables are set. An empty LANGUAGE, or one holding only a colon, falls
    // through; otherwise its first non-empty entry is used, so :ja_JP gives ja-JP.
    const std::pair<std::map<std::string, std::string>, const char*> cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de-DE"},
        {{{"LANG", "sr_RS@latin"}}, "sr-RS"},
        {{{"LANG", "fr"}}, "fr"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "pt-BR"},
        {{{"LC_ALL", "C.UTF-8"}, {"LC_MESSAGES", "pt_BR"}, {"LANG", "de_DE"}}, "en"},
        {{{"LC_ALL", "it_IT"}, {"LC_MESSAGES", "pt_BR"}}, "it-IT"},
        {{{"LANGUAGE", "zh_CN:en"}, {"LC_ALL", "it_IT"}}, "zh-CN"},
        {{{"LANGUAGE", ":ja_JP"}}, "ja-JP"},
        {{{"LANGUAGE", ""}, {"LANG", "es_ES.UTF-8"}}, "es-ES"},
        {{{"LANGUAGE", ":"}, {"LANG", "es_ES.UTF-8"}}, "es-ES"},
    };
    for (const auto& c : cases) {
        DeviceInfo info(environment(c.first), adapters({}));
        info.collect();
        // std::map iterates in key order, so the message shows the value of the alphabetically
        // first variable.
        EXPECT_EQ(info.userLanguage(), c.second) << (c.first.empty() ? "" : c.first.begin()->second);
    }
}

TEST(DeviceInfo, MachineIdFromTheFirstEthernetAdapter) {
    const std::vector<unsigned char> mac = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    // Only Ethernet adapters with six-byte addresses count. The first such address is written as
    // upper-case hex pairs joined by hyphens, so eth0's eight bytes are skipped in favour of eth1.
    // With no such adapter, the fixed fallback id is returned.
    const std::pair<std::vector<NetworkAdapter>, const char*> cases[] = {
        {{{"lo", Kind::Loopback, {0, 0, 0, 0, 0, 0}},
          {"wlan0", Kind::Wireless, {1, 2, 3, 4, 5, 6}},
          {"eth0", Kind::Ethernet, mac},
          {"eth1", Kind::Ethernet, {0xab, 0xcd, 0xef, 1, 2, 3}}},
         "00-1A-2B-3C-4D-5E"},
        {{{"eth0", Kind::Ethernet, {1, 2, 3, 4, 5, 6, 7, 8}}, {"eth1", Kind::Ethernet, {0xab, 0xcd, 0xef, 1, 2, 3}}},
         "AB-CD-EF-01-02-03"},
        {{{"lo", Kind::Loopback, {}}, {"wlan0", Kind::Wireless, mac}, {"tun0", Kind::Other, mac}},
         "guid-fixed-1234567890"},
        {{}, "guid-fixed-1234567890"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        int calls = 0;
        DeviceInfo info(environment({}), adapters(c.first, &calls));
        info.collect();
        // collect() and two machineId() calls together still call the adapter source just once.
        EXPECT_EQ(info.machineId(), c.second);
        EXPECT_EQ(info.machineId(), c.second);
        EXPECT_EQ(calls, 1);  // read once
        // The id must never appear in any log line.
        for (const auto& line : log.lines()) EXPECT_EQ(line.find(c.second), std::string::npos);
    }
}

TEST(DeviceInfo, SystemSourcesGiveAWellFormedId) {
    auto* info = DeviceInfo::getInstance();
    EXPECT_EQ(info, DeviceInfo::getInstance());
    EXPECT_FALSE(info->userLanguage().empty());
    const std::string id = info->machineId();
    bool hardwareForm = id.size() == 17;
    // Six pairs with a hyphen between each give 17 characters, with the hyphens at positions 2, 5,
    // 8, 11 and 14, where i % 3 is 2.
    for (size_t i = 0; hardwareForm && i < id.size(); ++i)
        hardwareForm = i % 3 == 2 ? id[i] == '-'
                               : std::isxdigit(static_cast<unsigned char>(id[i])) && !std::islower(id[i]);
    EXPECT_TRUE(hardwareForm || id == "guid-fixed-1234567890") << id;
}

TEST(AppEvent, PayloadReachesListenersThatCastToIt) {
    auto* event = new AppEvent("APP.EVENT", AppEventKind::MenuClicked);
    EXPECT_EQ(event->getEventName(), "APP.EVENT");
    EXPECT_EQ(event->eventName(), "APP.EVENT");
    // MenuClicked has kind 1 and FileDropped has kind 2.
    EXPECT_EQ(event->kind(), 1);
    EXPECT_EQ(event->payload(), "");
    event->setPayload(R"({"data":"EXIT_MENU","name":"menuClicked"})");

    mg::EventDispatcher dispatcher;
    std::vector<std::string> seen;
    int others = 0;
    // Listeners are matched by event name alone, so a plain EventCustom with the same name also
    // reaches this listener and fails the cast.
    dispatcher.addCustomEventListener("APP.EVENT", [&](mg::EventCustom* e) {
        if (auto* app = dynamic_cast<AppEvent*>(e))
            seen.push_back(app->payload());
        else
            ++others;
    });
    dispatcher.dispatchEvent(event);
    mg::EventCustom plain("APP.EVENT");
    dispatcher.dispatchEvent(&plain);
    EXPECT_EQ(seen, std::vector<std::string>{R"({"data":"EXIT_MENU","name":"menuClicked"})"});
    EXPECT_EQ(others, 1);
    // The event was made with new, so its reference is released here.
    event->release();

    AppEvent drop("APP.EVENT.DROP", AppEventKind::FileDropped);
    EXPECT_EQ(drop.kind(), 2);
    drop.setKind(AppEventKind::MenuClicked);
    EXPECT_EQ(drop.kind(), 1);
}

}  // namespace

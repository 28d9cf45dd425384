/*
 * Finds the user's interface language from the locale environment variables, and a machine
 * identifier from the first Ethernet adapter's hardware address. Both sources are injected as
 * functions. getInstance wires them to the process environment and to the system's adapter list,
 * then collects once.
 */
#include "simulator/settings/DeviceInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "de_DE.UTF-8" or "de_DE@euro" -> "de-DE"; the C locale gives an empty text.
std::string languageName(const std::string& locale) {
    // The cut comes first, so "C.UTF-8" also counts as the C locale; "pt_BR.UTF-8" gives "pt-BR".
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return {};
    for (char& c : name)
        if (c == '_') c = '-';
    return name;
}

}  // namespace

DeviceInfo* DeviceInfo::getInstance() {
    static DeviceInfo* instance = [] {
        auto* info = new DeviceInfo(
            [](const char* name) {
                const char* value = std::getenv(name);
                return std::string(value ? value : "");
            },
            desktop::listNetworkAdapters);
        info->collect();
        return info;
    }();
    return instance;
}

DeviceInfo::DeviceInfo(Environment environment, AdapterSource adapters)
    : _environment(std::move(environment)), _adapters(std::move(adapters)) {}

void DeviceInfo::collect() {
    readUserLanguage();
    machineId();
}

void DeviceInfo::readUserLanguage() {
    // The variables that choose the message language, strongest first; the
    // first one set decides.
    std::string value;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = _environment(variable);
        if (std::strcmp(variable, "LANGUAGE") == 0) {
            // A ':'-separated list: its first entry counts.
            size_t start = value.find_first_not_of(':');
            // Example: ":fr:de" skips the leading ':' and gives "fr". A value made only of colons
            // counts as unset, so the next variable is tried.
            value = start == std::string::npos ? "" : value.substr(start, value.find(':', start) - start);
        }
        // A variable that names the C locale still ends the search, so the default stays even when
        // a later variable names a language.
        if (!value.empty()) break;
    }
    std::string name = languageName(value);
    if (!name.empty()) _userLanguage = name;
}

std::string DeviceInfo::machineId() {
    // Only the first call looks for an adapter, because either the address or the fixed text fills
    // the cache.
    if (_machineId.empty() && !readAdapterAddress(_machineId)) _machineId = "guid-fixed-1234567890";
    return _machineId;
}

bool DeviceInfo::readAdapterAddress(std::string& id) const {
    for (const auto& adapter : _adapters()) {
        // Only Ethernet adapters with a six-byte address count. The first one found wins and is
        // written as six upper-case hex pairs joined by '-'.
        if (adapter.kind != desktop::NetworkAdapter::Kind::Ethernet || adapter.address.size() != 6) continue;
        const auto& a = adapter.address;
        // Seventeen characters plus the terminating null.
        char text[18];
        std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
        id = text;
        return true;
    }
    return false;
}

/*
 * Tests ScriptHandlerMgr, the registry that maps an object pointer to an ordered list of
 * handler-type and function-id pairs, first directly and then through its Lua class.
 * HandlerRegistryTest installs a RecordingEngine, so every function id the registry releases can
 * be checked in order. Both singletons are torn down after each test. HandlerRegistryLuaTest
 * pushes a Ref-derived object into Lua and drives register, unregister and removal from scripts.
 * It checks each method's argument errors and which functions stay bound or are released.
 */
#include <gtest/gtest.h>

#include "engine/base/ScriptSupport.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "tests/cpp/support/LogCapture.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"
#include "tests/cpp/support/NodeTestSupport.h"

namespace {

using mg::ScriptHandlerMgr;
using HandlerType = ScriptHandlerMgr::HandlerType;
using Pairs = ScriptHandlerMgr::HandlerList;

// Turns a raw number into a handler type, for types with no named enumerator such as the custom
// ones from 10000 up.
HandlerType type(int n) { return static_cast<HandlerType>(n); }

// The registry on its own, with an engine that records released ids.
class HandlerRegistryTest : public ::testing::Test {
protected:
    // The recording engine must be the installed script engine, so that each release of a function
    // id lands in engine->released.
    void SetUp() override {
        engine = new nodetest::RecordingEngine();
        mg::ScriptEngineManager::getInstance()->setScriptEngine(engine);
        mgr = ScriptHandlerMgr::getInstance();
    }
    // Both singletons are destroyed, so the next test starts with an empty registry and a fresh
    // engine.
    void TearDown() override {
        ScriptHandlerMgr::destroyInstance();
        mg::ScriptEngineManager::destroyInstance();
    }
    // handlersOf returns null for an object that was never bound or was fully removed. Here that
    // case becomes an empty list, so comparisons need no null check.
    Pairs pairsOf(void* object) const {
        const Pairs* list = mgr->handlersOf(object);
        return list ? *list : Pairs{};
    }

    nodetest::RecordingEngine* engine = nullptr;
    ScriptHandlerMgr* mgr = nullptr;
    // Only the addresses of a and b matter: they serve as two distinct object keys.
    int a = 0, b = 0;  // two objects
};

TEST_F(HandlerRegistryTest, BindFindAndReplace) {
    // An object with no entry, a type it lacks and a null object all read as 0.
    EXPECT_EQ(mgr->findObjectHandler(&a, HandlerType::NodeEvent), 0);
    mgr->bindObjectHandler(&a, 7, HandlerType::NodeEvent);
    mgr->bindObjectHandler(&a, 9, HandlerType::LayerTouches);
    EXPECT_EQ(mgr->findObjectHandler(&a, HandlerType::NodeEvent), 7);
    EXPECT_EQ(mgr->findObjectHandler(&a, HandlerType::MenuItemTap), 0);
    EXPECT_EQ(mgr->findObjectHandler(&b, HandlerType::NodeEvent), 0);
    EXPECT_EQ(mgr->findObjectHandler(nullptr, HandlerType::NodeEvent), 0);

    // Re-binding a type releases the old function and moves the type to the end.
    mgr->bindObjectHandler(&a, 8, HandlerType::NodeEvent);
    EXPECT_EQ(engine->released, std::vector<int>{7});
    EXPECT_EQ(pairsOf(&a), (Pairs{{HandlerType::LayerTouches, 9}, {HandlerType::NodeEvent, 8}}));

    // A null object is ignored, so a remains the only object filed.
    mgr->bindObjectHandler(nullptr, 5, HandlerType::NodeEvent);
    EXPECT_EQ(mgr->objectCount(), 1u);
}

TEST_F(HandlerRegistryTest, UnbindKeepsAnEmptyEntryAndRemoveAllDropsIt) {
    mgr->bindObjectHandler(&a, 7, HandlerType::NodeEvent);
    // Unbinding a type the object lacks, or an object never filed, releases nothing.
    mgr->unbindObjectHandler(&a, HandlerType::MenuItemTap);
    mgr->unbindObjectHandler(&b, HandlerType::NodeEvent);
    EXPECT_TRUE(engine->released.empty());
    mgr->unbindObjectHandler(&a, HandlerType::NodeEvent);
    EXPECT_EQ(engine->released, std::vector<int>{7});
    ASSERT_NE(mgr->handlersOf(&a), nullptr);
    // Removing the last pair leaves an empty list, not a missing entry.
    EXPECT_TRUE(mgr->handlersOf(&a)->empty());
    // With the list empty there is no last pair to follow, so the next custom type is CustomFirst.
    EXPECT_EQ(mgr->bindCustomHandler(&a, 11), HandlerType::CustomFirst);

    // Every pair is released in order, a shared id once per pair.
    engine->released.clear();
    mgr->bindObjectHandler(&b, 7, HandlerType::NodeEvent);
    mgr->bindObjectHandler(&b, 9, type(7));
    mgr->bindObjectHandler(&b, 9, type(8));
    mgr->removeObjectAllHandlers(&b);
    EXPECT_EQ(engine->released, (std::vector<int>{7, 9, 9}));
    EXPECT_EQ(mgr->handlersOf(&b), nullptr);
    // A second removal finds no entry and releases nothing more.
    mgr->removeObjectAllHandlers(&b);
    EXPECT_EQ(engine->released.size(), 3u);
}

TEST_F(HandlerRegistryTest, CustomTypesFollowTheLastPair) {
    // An empty list starts custom types at 10000, and each later one is one past the type of the
    // object's last pair.
    EXPECT_EQ(mgr->bindCustomHandler(&a, 1), type(10000));
    EXPECT_EQ(mgr->bindCustomHandler(&a, 2), type(10001));
    mgr->bindObjectHandler(&b, 3, HandlerType::LayerTouches);
    // The last pair on b is LayerTouches, type 4, so b's first custom handler gets type 5.
    EXPECT_EQ(mgr->bindCustomHandler(&b, 4), type(5));
    EXPECT_EQ(pairsOf(&b), (Pairs{{type(4), 3}, {type(5), 4}}));

    LogCapture log;
    // Starting after type 10001, these 999 binds raise a's last type to 11000 without a report.
    for (int i = 2; i <= 1000; ++i) mgr->bindCustomHandler(&a, 100 + i);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(pairsOf(&a).back().first, type(11000));
    // Going past 11000 logs one assertion report, but the pair is still filed and nothing is
    // released.
    EXPECT_EQ(mgr->bindCustomHandler(&a, 5000), type(11001));  // reported, still filed
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("handlerType <= HandlerType::EVENT_CUSTOM_ENDED"), std::string::npos);
    EXPECT_EQ(pairsOf(&a).back(), (ScriptHandlerMgr::HandlerPair{type(11001), 5000}));
    EXPECT_EQ(engine->released.size(), 0u);
}

// A custom handler dropped while another is placed on its object gives that
// one its pair; dropped otherwise, its pair goes. Either way it is released.
TEST_F(HandlerRegistryTest, ADroppedCustomHandlerLeavesItsPairToTheOnePlaced) {
    mgr->bindObjectHandler(&a, 9, HandlerType::NodeEvent);
    mgr->bindCustomHandler(&a, 1);
    mgr->bindCustomHandler(&a, 2);
    {
        // While a Placement for a with id 3 is open, dropping a's custom handler 1 gives id 3 that
        // pair, type 1, in its own position. file() then adds no new pair.
        ScriptHandlerMgr::Placement placement(&a, 3);
        mgr->dropCustomHandler(&a, 1);
        placement.file();
    }
    EXPECT_EQ(pairsOf(&a), (Pairs{{HandlerType::NodeEvent, 9}, {type(1), 3}, {type(2), 2}}));
    EXPECT_EQ(engine->released, std::vector<int>{1});

    // With no placement open, dropping handler 2 removes its pair outright.
    mgr->dropCustomHandler(&a, 2);
    {
        ScriptHandlerMgr::Placement placement(&b, 4);
        // The open placement belongs to b, so a's pair for 3 is removed. file() then gives b its
        // first custom type, 10000.
        mgr->dropCustomHandler(&a, 3);  // another object's: its pair goes
        placement.file();
    }
    EXPECT_EQ(pairsOf(&a), (Pairs{{HandlerType::NodeEvent, 9}}));
    EXPECT_EQ(pairsOf(&b), (Pairs{{type(10000), 4}}));
    EXPECT_EQ(engine->released, (std::vector<int>{1, 2, 3}));

    // Dropped after its object's handlers were removed: released again, harmlessly.
    mgr->removeObjectAllHandlers(&b);
    mgr->dropCustomHandler(&b, 4);
    EXPECT_EQ(mgr->handlersOf(&b), nullptr);
    EXPECT_EQ(engine->released, (std::vector<int>{1, 2, 3, 4, 4}));
}

// A plain Ref subclass, so a Ref object can be created and pushed to Lua.
struct Thing : mg::Ref {};

// The Lua class "ScriptHandlerMgr".
class HandlerRegistryLuaTest : public luatest::LuaEngineFixture {
protected:
    void SetUp() override {
        LuaEngineFixture::SetUp();
        // Registers mg.Ref under Thing's type, so that thing can be pushed as an mg.Ref object.
        ensureClass("mg.Ref", "", typeid(Thing));
        thing = new Thing();
        stack->pushRefObject(thing, "mg.Ref");
        lua_setglobal(L, "thing");
        run("mgr = ScriptHandlerMgr:getInstance()");
    }
    void TearDown() override {
        // Drops the reference taken by new in SetUp.
        thing->release();
        LuaEngineFixture::TearDown();
    }
    // Runs code and returns the Lua error message, or "no error". The message is popped, so the
    // stack is the same after every call.
    std::string error(const std::string& code) {
        if (luaL_dostring(L, code.c_str()) == 0) return "no error";
        std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        return message;
    }
    int handlerOf(int handlerType) {
        return ScriptHandlerMgr::getInstance()->findObjectHandler(thing, static_cast<HandlerType>(handlerType));
    }

    Thing* thing = nullptr;
};

TEST_F(HandlerRegistryLuaTest, RegisterUnregisterAndRemoveFromScripts) {
    EXPECT_EQ(eval("mgr == ScriptHandlerMgr:getInstance()"), "true");
    // The type 2.9 is echoed back as given, but the registry files the function under type 2.
    EXPECT_EQ(eval("mgr:registerScriptHandler(thing, function() return 'two' end, 2.9)"), "2.9");
    const int handler = handlerOf(2);
    ASSERT_GT(handler, 0);
    // Calling a handler that returns a string gives 0 here, while the number 5 below comes back as
    // 5.
    EXPECT_EQ(stack->callHandler(handler, 0), 0);

    EXPECT_EQ(eval("mgr:registerScriptHandler(thing, function() return 5 end, 7)"), "7");
    EXPECT_EQ(stack->callHandler(handlerOf(7), 0), 5);
    EXPECT_EQ(eval("mgr:unregisterScriptHandler(thing, 2)"), "2");
    EXPECT_EQ(handlerOf(2), 0);
    EXPECT_EQ(stack->callHandler(handler, 0), 0);  // released
    // removeObjectAllHandlers returns the object it was given, and afterwards the object has no
    // entry.
    EXPECT_EQ(eval("mgr:removeObjectAllHandlers(thing) == thing"), "true");
    EXPECT_EQ(ScriptHandlerMgr::getInstance()->handlersOf(thing), nullptr);
}

TEST_F(HandlerRegistryLuaTest, ArgumentErrors) {
    struct Case {
        const char* code;
        const char* message;
    } cases[] = {
        {"mgr:registerScriptHandler(thing, function() end, {})", "error in function 'registerScriptHandler'."},
        {"mgr:registerScriptHandler(thing, 'f', 1)", "error in function 'registerScriptHandler'."},
        {"mgr:registerScriptHandler(thing, function() end, 1, 2)", "error in function 'registerScriptHandler'."},
        {"ScriptHandlerMgr:getInstance(1)", "error in function 'getInstance'."},
        {"ScriptHandlerMgr.getInstance(mgr)", "error in function 'getInstance'."},
        {"mgr:unregisterScriptHandler(thing, 'x')", "error in function 'unregisterScriptHandler'."},
        {"mgr:removeObjectAllHandlers(thing, 1)", "error in function 'removeObjectAllHandlers'."},
        {"mgr.registerScriptHandler(nil, thing, function() end, 1)",
         "invalid 'scriptHanlderMgr' in function 'tolua_Mg_ScriptHandlerMgr_registerScriptHandler00'\n"},
        {"mgr.unregisterScriptHandler(nil, thing, 1)",
         "invalid 'scriptHanlderMgr' in function 'tolua_Mg_ScriptHandlerMgr_unregisterScriptHandler00'\n"},
        {"mgr.removeObjectAllHandlers(nil, thing)",
         "invalid 'scriptHanlderMgr' in function 'tolua_Mg_ScriptHandlerMgr_removeObjectAllHandlers00'\n"},
    };
    for (const auto& c : cases) {
        const std::string message = error(c.code);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.code << "\n" << message;
    }
    // None of the failing calls filed a pair for thing.
    EXPECT_EQ(ScriptHandlerMgr::getInstance()->handlersOf(thing), nullptr);
    // A nil object files nothing and keeps no function.
    run("functionsBefore = 0 for _ in pairs(debug.getregistry().toluafix_refid_function_mapping) do "
        "functionsBefore = functionsBefore + 1 end");
    // The call still returns the type it was given.
    EXPECT_EQ(eval("mgr:registerScriptHandler(nil, function() end, 3)"), "3");
    EXPECT_EQ(eval("next(debug.getregistry().toluafix_refid_function_mapping) == nil"), "true");
}

}  // namespace

/*
 * Tests the Lua-bound CallFunc action. Each time it is stepped it calls either a C++ callback or
 * the Lua handler filed for it, and a clone files a copy of the Lua function under its own handler
 * id. An action created from script keeps its extra argument table referenced for as long as any
 * action sharing that table lives. The fixture registers the tolua classes involved, exposes a
 * node as the Lua global target, and defines record, which appends one entry to seen per call. The
 * last Lua test checks that wrong arguments to mg.CallFunc:create fail without leaving a function
 * reference behind.
 */
#include <gtest/gtest.h>
#include <tolua++.h>

#include "engine/2d/nodes/ActionManager.h"
#include "engine/2d/nodes/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "scripting/core/LuaCallFunc.h"
#include "scripting/core/ScheduleHandlerDelegate.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/lua_module_register.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"

namespace {

using mg::LuaCallFunc;
using mg::ScriptHandlerMgr;
using HandlerType = ScriptHandlerMgr::HandlerType;

class LuaCallFuncTest : public luatest::LuaEngineFixture {
protected:
    void SetUp() override {
        LuaEngineFixture::SetUp();
        // Each class names an already registered parent, so bases are registered before the
        // classes derived from them.
        ensureClass("mg.Ref", "", typeid(mg::Ref));
        ensureClass("mg.Node", "mg.Ref", typeid(mg::Node));
        ensureClass("mg.Action", "mg.Ref", typeid(mg::Action));
        ensureClass("mg.CallFunc", "mg.Action", typeid(mg::CallFunc));
        // Loads the manual bindings that the scripts below call, among them mg.CallFunc:create.
        lua_mg_manual_register_module(L);
        target = mg::Node::create();
        target->retain();
        target->setTag(11);
        stack->pushRefObject(target, "mg.Node");
        lua_setglobal(L, "target");
        // record uses rawequal so that only the very userdata pushed as target prints as 'target';
        // any other node prints through tostring, and a missing extra argument prints as '-'.
        run("seen = {} function record(node, extra) "
            "seen[#seen + 1] = (rawequal(node, target) and 'target' or tostring(node)) .. '/' .. "
            "(extra and extra.label or '-') end");
    }
    void TearDown() override {
        // Balances the retain in SetUp before the fixture tears down the Lua state.
        target->release();
        LuaEngineFixture::TearDown();
    }
    // Starts the action on the target and runs it once.
    void runOn(mg::Action* action) {
        action->startWithTarget(target);
        // A zero-length step is enough to fire the call once.
        action->step(0);
    }
    // Looks up the handler id filed for the action under CallFuncAction; the tests use it to tell
    // an original's id from its clone's.
    int handlerOf(void* action) {
        return ScriptHandlerMgr::getInstance()->findObjectHandler(action, HandlerType::CallFuncAction);
    }
    // Assigns the Lua expression to the global made, so Lua keeps a reference to the result, then
    // reads back the C++ object. The nullptr default is returned when the value is not userdata,
    // and the stack is left as it was found.
    LuaCallFunc* created(const char* code) {
        run("made = " + std::string(code));
        lua_getglobal(L, "made");
        auto* action = static_cast<LuaCallFunc*>(tolua_tousertype(L, -1, nullptr));
        lua_pop(L, 1);
        return action;
    }
    // How many tables labelled "extra" the registry holds.
    int extraTablesHeld() {
        // Scans the registry for tables whose label is 'extra', which is how the test sees whether
        // the table passed to create is still referenced.
        return std::stoi(eval("(function(n) for _, v in pairs(debug.getregistry()) do "
                              "if type(v) == 'table' and v.label == 'extra' then n = n + 1 end end return n end)(0)"));
    }

    mg::Node* target = nullptr;
};

TEST_F(LuaCallFuncTest, WithoutACallbackTheScriptEventCallsItsHandler) {
    // Built with new and given no C++ callback, so stepping goes through the script event to the
    // handler bound next.
    auto* action = new LuaCallFunc();
    ScriptHandlerMgr::getInstance()->bindObjectHandler(action, handlerFor("record"), HandlerType::CallFuncAction);
    runOn(action);
    // A second run shows the handler is still filed after the first call.
    runOn(action);
    EXPECT_EQ(eval("table.concat(seen, ' ')"), "target/- target/-");
    // Neither dispatch leaves anything on the Lua stack.
    EXPECT_EQ(lua_gettop(L), 0);
    action->release();
    EXPECT_EQ(ScriptHandlerMgr::getInstance()->objectCount(), 0u);  // dropped with the action
}

TEST_F(LuaCallFuncTest, CallbackReceivesTheExecutingActionAndItsTarget) {
    std::vector<std::pair<void*, mg::Node*>> calls;
    // The callback receives the executing action as void* and the node it was started on, so each
    // pair can be compared with the action and target.
    auto* action = LuaCallFunc::create([&](void* a, mg::Node* t) { calls.emplace_back(a, t); });
    runOn(action);
    runOn(action);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], std::make_pair(static_cast<void*>(action), target));
    EXPECT_EQ(action->clone(), nullptr);  // no Lua function filed: no clone

    ScriptHandlerMgr::getInstance()->bindObjectHandler(action, handlerFor("record"), HandlerType::CallFuncAction);
    LuaCallFunc* copy = action->clone();
    ASSERT_NE(copy, nullptr);
    // The clone gets its own handler id, so unbinding the original below must leave the copy's
    // function callable.
    EXPECT_NE(handlerOf(copy), handlerOf(action));
    ScriptHandlerMgr::getInstance()->unbindObjectHandler(action, HandlerType::CallFuncAction);
    // Calling the copy's handler with no arguments runs record once, which adds the single entry
    // counted next.
    EXPECT_EQ(stack->callHandler(handlerOf(copy), 0), 0);
    EXPECT_EQ(eval("#seen"), "1");  // the clone's id still names the function
    runOn(copy);
    // The clone keeps the C++ callback too, and passes itself rather than the original as the
    // action.
    EXPECT_EQ(calls.back().first, copy);
}

TEST_F(LuaCallFuncTest, ScriptCreatedActionsAndTheirClonesCallTheirOwnFunction) {
    // The table arrives as record's second argument, so each call shows its label.
    LuaCallFunc* action = created("mg.CallFunc:create(record, {label = 'extra'})");
    ASSERT_NE(action, nullptr);
    // Retained so the action survives the pool clear below until its explicit release.
    action->retain();
    runOn(action);
    runOn(action);  // the table is still given on a second run
    EXPECT_EQ(eval("table.concat(seen, ' ')"), "target/extra target/extra");

    LuaCallFunc* copy = action->clone();
    copy->retain();
    // Clearing made and collecting garbage drops Lua's references, so only the C++ retains keep
    // the actions alive.
    run("made = nil collectgarbage()");
    action->release();
    mg::PoolManager::getInstance()->getCurrentPool()->clear();  // the original is gone
    run("seen = {}");
    // The copy still passes the shared table even after the action that received it from create is
    // destroyed.
    runOn(copy);
    EXPECT_EQ(eval("table.concat(seen, ' ')"), "target/extra");

    // The table reference lives as long as the last action sharing it.
    EXPECT_EQ(extraTablesHeld(), 1);
    copy->release();
    EXPECT_EQ(extraTablesHeld(), 0);
    EXPECT_EQ(ScriptHandlerMgr::getInstance()->objectCount(), 0u);
    // An empty function mapping shows that the Lua functions of both actions were freed.
    EXPECT_EQ(eval("next(debug.getregistry().toluafix_refid_function_mapping)"), "nil");
}

TEST_F(LuaCallFuncTest, CreateArguments) {
    LuaCallFunc* plain = created("mg.CallFunc:create(record)");
    runOn(plain);
    EXPECT_EQ(eval("seen[1]"), "target/-");
    // Every case must fail. A wrong count reports the number of arguments given; a number in place
    // of the function or the table, or in place of the class with dot syntax, fails tolua's type
    // check.
    struct Case {
        const char* code;
        const char* message;
    } cases[] = {
        {"mg.CallFunc:create()", "mg.CallFunc:create has wrong number of arguments: 0, was expecting 1\n"},
        {"mg.CallFunc:create(record, {}, 3)", "mg.CallFunc:create has wrong number of arguments: 3, was expecting 1\n"},
        {"mg.CallFunc:create(5)", "error in function 'tolua_mg_CallFunc_create'."},
        {"mg.CallFunc:create(record, 5)", "error in function 'tolua_mg_CallFunc_create'."},
        {"mg.CallFunc.create(5, record)", "error in function 'tolua_mg_CallFunc_create'."},
    };
    // Counts the filed functions before the failing calls, since plain already holds one.
    run("functions = 0 for _ in pairs(debug.getregistry().toluafix_refid_function_mapping) do "
        "functions = functions + 1 end");
    for (const auto& c : cases) {
        // luaL_dostring returns nonzero on error and leaves the message on top of the stack, which
        // is popped after each check.
        ASSERT_NE(luaL_dostring(L, c.code), 0) << c.code;
        EXPECT_NE(std::string(lua_tostring(L, -1)).find(c.message), std::string::npos) << lua_tostring(L, -1);
        lua_pop(L, 1);
    }
    // Failed calls keep no function.
    EXPECT_EQ(eval("(function(n) for _ in pairs(debug.getregistry().toluafix_refid_function_mapping) do n = n + 1 "
                   "end return n end)(0) == functions"),
              "true");
}

// The delegate is created autoreleased, so after one retain and a pool clear its count must be
// exactly one; the test does not check the results of the two calls.
TEST(ScheduleHandlerDelegate, IsAPlainAutoreleasedObject) {
    auto* delegate = mg::ScheduleHandlerDelegate::create();
    ASSERT_NE(delegate, nullptr);
    delegate->retain();
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(delegate->getReferenceCount(), 1u);
    delegate->scheduleFunc(0.1f);
    delegate->update(0.1f);
    delegate->release();
}

}  // namespace

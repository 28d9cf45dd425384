/*
 * Tests the Lua stack and engine core against the live engine from LuaEngineFixture. The main
 * subjects are running script text and calling stored handlers, how results become integers,
 * arrays or reader callbacks, and how errors reach the __G__TRACKBACK__ hook or the log. Each test
 * also checks the Lua stack height and the call depth that a call leaves behind. Other tests cover
 * signal interruption of a named state, kept texts made again on a new state, assertions during
 * script calls, refused releases from LuaValue, pushing variants, handler rebinding, named
 * globals, key and signature settings, and the print and loader set up when the state opens. Log
 * lines are read through the fixture's captured log.
 */
#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__Bool.h"
#include "engine/deprecated/__Double.h"
#include "engine/deprecated/__String.h"
#include "engine/base/Macros.h"
#include "engine/base/ScriptInterrupt.h"
#include "engine/base/ScriptSupport.h"
#include "engine/view/CloseRequests.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"
#include "tests/cpp/support/ChildProcess.h"

namespace {

class LuaStackTest : public luatest::LuaEngineFixture {
protected:
    // A shorter name for handlerFor, used where a test stores one global function as a handler.
    int storeGlobalFunction(const char* name) { return handlerFor(name); }
};

// A request interrupts the script of the state named interruptible, until
// it is taken back; once no state is named, there is no script to reach.
TEST_F(LuaStackTest, InterruptionReachesTheNamedStateOnly) {
    const char* script = "local n = 0 for i = 1, 10 do n = n + i end";
    // Naming L makes scriptinterrupt available, and a request then makes the next run fail with an
    // error that mentions interruption.
    mg::LuaStack::setInterruptible(L);
    ASSERT_TRUE(mg::scriptinterrupt::available());
    mg::scriptinterrupt::request();
    ASSERT_NE(luaL_dostring(L, script), 0);
    EXPECT_NE(std::string(lua_tostring(L, -1)).find("interrupted"), std::string::npos);
    // Drops the error message left by the interrupted run.
    lua_settop(L, 0);
    // Once the request is cleared, the same script runs to completion.
    mg::scriptinterrupt::clear();
    EXPECT_EQ(luaL_dostring(L, script), 0);
    // With no state named, available turns false and a request reaches no script, so the run
    // succeeds.
    mg::LuaStack::setInterruptible(nullptr);
    EXPECT_FALSE(mg::scriptinterrupt::available());
    mg::scriptinterrupt::request();
    EXPECT_EQ(luaL_dostring(L, script), 0);
}

// A C call, the last act of its script, that asks the program to end and
// lasts until the watch has sent its interruption, which then reached the
// state unless the calling thread holds its signal off.
int askToEndAndLast(lua_State* L) {
    ::raise(SIGTERM);
    // sent is true once a hook is set on L, meaning the interruption reached the state, or once
    // SIGRTMIN is pending on this thread because the thread has it blocked.
    const auto sent = [L] {
        sigset_t pending;
        sigpending(&pending);
        return lua_gethook(L) != nullptr || sigismember(&pending, SIGRTMIN) == 1;
    };
    // The busy wait is bounded at 20 seconds, so a signal that never comes ends the wait instead
    // of hanging.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!sent() && std::chrono::steady_clock::now() < bound) {
    }
    return 0;
}

// An interruption asked for just as a script's run ends, the loop not having
// taken the request yet, spares the script that runs next: one that reached
// the state is taken back with the run, one whose signal lands after the
// run reaches nothing.
TEST_F(LuaStackTest, InterruptionAskedAsARunEndsSparesTheNextRun) {
    // Both timings are tried: the interruption delivered inside callFunction, and the interruption
    // held back until after it returns.
    for (const bool landsAfter : {false, true}) {
        SCOPED_TRACE(landsAfter ? "the signal lands after the run" : "the signal lands in the run");
        runInChild([&] {
            mg::LuaStack::setInterruptible(L);
            // With close requests installed, the SIGTERM raised in askToEndAndLast is recorded, so
            // take() returns true at the end.
            mg::closerequests::install();
            sigset_t interruption;
            sigemptyset(&interruption);
            sigaddset(&interruption, SIGRTMIN);
            // Blocking SIGRTMIN keeps the interruption pending until the unmask, so it lands when
            // no script is running.
            if (landsAfter) pthread_sigmask(SIG_BLOCK, &interruption, nullptr);
            lua_pushcfunction(L, askToEndAndLast);
            stack->callFunction(0);
            // Unblocking delivers a pending interruption here, between the two runs.
            pthread_sigmask(SIG_UNBLOCK, &interruption, nullptr);
            log.clear();
            // The next script must run in full and return 1 + 2 + ... + 100 = 5050, with nothing
            // logged.
            EXPECT_EQ(stack->runScriptText("local n = 0 for i = 1, 100 do n = n + i end return n"), 5050);
            EXPECT_TRUE(lines().empty()) << lines().front();
            EXPECT_TRUE(mg::closerequests::take());
        });
    }
}

// Each case traces callFunction's conversion. The numeric string '7' gives 7, 2.9 truncates to 2,
// and booleans give 1 or 0. Nil, a table, no result or a non-numeric string give 0, and the stack
// is empty after every case.
TEST_F(LuaStackTest, CallResultsBecomeIntegers) {
    struct Case {
        const char* body;
        int expected;
    } cases[] = {
        {"return '7'", 7}, {"return 42", 42}, {"return 2.9", 2}, {"return true", 1}, {"return false", 0},
        {"return nil", 0}, {"return {}", 0},  {"return", 0},     {"return 'x'", 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(luaL_loadstring(L, c.body), 0);
        EXPECT_EQ(stack->callFunction(0), c.expected) << c.body;
        EXPECT_EQ(lua_gettop(L), 0) << c.body;
    }
}

TEST_F(LuaStackTest, CallingWhatIsNotAFunctionLogsItsIndexAndPops) {
    lua_pushinteger(L, 5);
    lua_pushinteger(L, 1);
    lua_pushinteger(L, 2);
    // With two arguments, the function is expected at -3, below them. The 5 there is not a
    // function, so callFunction logs that index, pops all three values and returns 0.
    EXPECT_EQ(stack->callFunction(2), 0);
    EXPECT_EQ(lua_gettop(L), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"value at stack [-3] is not function"});

    mg::logsink::clear();
    // Text that does not compile leaves its error message at -1 instead of a function, and
    // runScriptText reports it the same way.
    EXPECT_EQ(stack->runScriptText("this is not lua"), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"value at stack [-1] is not function"});
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, ErrorsGoToTheTracebackHookOnlyWhenItIsAFunction) {
    // A hook that is a table is not called, and the error is logged with a [LUA ERROR] prefix.
    run("__G__TRACKBACK__ = {}");
    EXPECT_EQ(stack->runScriptText("error('boom', 0)"), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"[LUA ERROR] boom"});

    mg::logsink::clear();
    // Once the hook is a function, it receives the message and nothing is logged; the run still
    // returns 0.
    run("seen = nil; __G__TRACKBACK__ = function(msg) seen = msg; return 'handled' end");
    EXPECT_EQ(stack->runScriptText("error('again', 0)"), 0);
    EXPECT_TRUE(lines().empty());
    lua_getglobal(L, "seen");
    EXPECT_STREQ(lua_tostring(L, -1), "again");
    lua_pop(L, 1);
    EXPECT_EQ(lua_gettop(L), 0);
    // The call depth is back at 0 even though the call ended in an error.
    EXPECT_EQ(stack->getCallDepth(), 0);
}

TEST_F(LuaStackTest, HandlerCallsConsumeOnlyTheirArguments) {
    run("function add(a, b) seenDepth = depth; return a + b end");
    const int handler = storeGlobalFunction("add");
    ASSERT_GT(handler, 0);

    // Values below the arguments belong to whoever called (a binding, say).
    lua_pushstring(L, "binding self");
    lua_pushinteger(L, 2);
    lua_pushinteger(L, 3);
    // callHandler consumes only its two arguments: 2 + 3 gives 5, and the value below them stays
    // at index 1.
    EXPECT_EQ(stack->callHandler(handler, 2), 5);
    ASSERT_EQ(lua_gettop(L), 1);
    EXPECT_STREQ(lua_tostring(L, 1), "binding self");

    lua_pushinteger(L, 1);
    // An unknown id logs an error and returns 0, and its one argument is still popped.
    EXPECT_EQ(stack->callHandler(9999, 1), 0);
    EXPECT_EQ(lua_gettop(L), 1);
    EXPECT_EQ(lines().back(), "[LUA ERROR] function refid '9999' does not reference a Lua function");
    lua_settop(L, 0);

    // Engine-driven calls start and end on an empty stack.
    lua_pushinteger(L, 1);
    lua_pushinteger(L, 1);
    // 1 + 1 gives 2, and with nothing below the arguments the stack ends empty.
    EXPECT_EQ(stack->callHandler(handler, 2), 2);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, HandlerCallsOpenedBeforeTheirArguments) {
    run("function add(a, b) return a + b end function boom(a) error('bang ' .. a, 0) end");
    // The call is opened before its arguments are pushed; -1 marks a failed open, after which
    // nothing is pushed.
    auto call = [&](int handler, std::initializer_list<int> args) {
        mg::LuaStack::HandlerCall opened;
        if (!stack->openHandlerCall(handler, opened)) return -1;
        for (int arg : args) lua_pushinteger(L, arg);
        return stack->finishHandlerCall(opened);
    };
    lua_pushstring(L, "binding self");
    EXPECT_EQ(call(handlerFor("add"), {2, 3}), 5);
    ASSERT_EQ(lua_gettop(L), 1);

    // Errors reach the hook when it is a function, and are logged otherwise.
    run("seen = nil; __G__TRACKBACK__ = function(msg) seen = msg end");
    // The hook receives 'bang 1', and finishHandlerCall returns 0 for the failed call.
    EXPECT_EQ(call(handlerFor("boom"), {1}), 0);
    EXPECT_TRUE(lines().empty());
    lua_getglobal(L, "seen");
    EXPECT_STREQ(lua_tostring(L, -1), "bang 1");
    lua_pop(L, 1);
    // With the hook set to nil the error is logged; the following 4 + 4 = 8 shows that the failed
    // calls left the stack usable.
    run("__G__TRACKBACK__ = nil");
    EXPECT_EQ(call(handlerFor("boom"), {2}), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"[LUA ERROR] bang 2"});
    EXPECT_EQ(call(handlerFor("add"), {4, 4}), 8);

    EXPECT_EQ(call(9999, {1}), -1);  // nothing pushed, nothing called
    EXPECT_EQ(lines().back(), "[LUA ERROR] function refid '9999' does not reference a Lua function");
    // After every kind of call, the caller's value is still alone at index 1.
    ASSERT_EQ(lua_gettop(L), 1);
    EXPECT_STREQ(lua_tostring(L, 1), "binding self");
    EXPECT_EQ(stack->getCallDepth(), 0);
}

TEST_F(LuaStackTest, TheHookIsFoundThroughTheGlobalsMetatableWithoutRaising) {
    run("function boom() error('bang', 0) end");
    const int boom = handlerFor("boom");
    // Globals that refuse unknown names, and no hook: the error is logged, nothing is raised.
    run("__G__TRACKBACK__ = nil; setmetatable(_G, {__index = function(_, k) error('undefined ' .. k, 2) end})");
    // Looking up the hook must not go through the refusing __index. If it did, the lookup would
    // raise 'undefined __G__TRACKBACK__' while handling the error; instead the original 'bang' is
    // logged.
    EXPECT_EQ(stack->callHandler(boom, 0), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"[LUA ERROR] bang"});
    // A hook that only the metatable gives is still used.
    mg::logsink::clear();
    // The hook is reachable only through __index, and it is still called.
    run("local hooks = {__G__TRACKBACK__ = function(msg) rawset(_G, 'seen', msg) end}"
        " setmetatable(_G, {__index = hooks})");
    EXPECT_EQ(stack->callHandler(boom, 0), 0);
    EXPECT_TRUE(lines().empty());
    lua_getglobal(L, "seen");
    EXPECT_STREQ(lua_tostring(L, -1), "bang");
    lua_settop(L, 0);
    // Restores plain globals for the rest of the test.
    run("setmetatable(_G, nil)");
    EXPECT_EQ(stack->getCallDepth(), 0);
}

TEST_F(LuaStackTest, KeptTextsAreMadeAgainOnAnotherState) {
    // pushKeptText records the registry reference it used in kept.ref, which the loop below reads.
    mg::LuaStack::KeptText kept{"enter"};
    lua_State* first = luaL_newstate();
    // wrapState gives a separate LuaStack over a raw state; retain keeps it alive until the
    // release at the end.
    auto* other = mg::LuaStack::wrapState(first);
    other->retain();
    other->pushKeptText(kept);
    EXPECT_STREQ(lua_tostring(first, -1), "enter");

    // The new state's registry holds something else under the same reference.
    lua_State* second = luaL_newstate();
    int ref = 0;
    // References are taken in the second state until one equals kept.ref, so that slot holds
    // 'something else' instead of the text.
    while (ref < kept.ref) {
        lua_pushstring(second, "something else");
        ref = luaL_ref(second, LUA_REGISTRYINDEX);
    }
    ASSERT_EQ(ref, kept.ref);
    // After attachState, the stack must make the text again in the new state rather than push
    // whatever sits under the old reference.
    other->attachState(second);
    other->pushKeptText(kept);
    EXPECT_STREQ(lua_tostring(second, -1), "enter");
    lua_close(first);
    other->release();
}

TEST_F(LuaStackTest, KeptTextsStayApartFromEachOtherAndFromOtherReferences) {
    // More texts than the slots set aside when the state opened, kept between
    // references that scripts and bindings make.
    const int count = 80;
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back("kept " + std::to_string(i));
    std::vector<mg::LuaStack::KeptText> kept;
    std::vector<int> others;
    for (int i = 0; i < count; ++i) kept.push_back({texts[i].c_str()});
    // Each kept text is pushed, and an unrelated reference is taken right after it, so kept and
    // script references interleave in the registry.
    for (int i = 0; i < count; ++i) {
        stack->pushKeptText(kept[i]);
        lua_pushinteger(L, i);
        others.push_back(luaL_ref(L, LUA_REGISTRYINDEX));
        // luaL_ref already popped the integer; this pops the kept text pushed at the start of the
        // iteration.
        lua_pop(L, 1);
    }
    // A second push must give back each text, and the interleaved references must still hold their
    // integers.
    for (int i = 0; i < count; ++i) {
        stack->pushKeptText(kept[i]);
        lua_rawgeti(L, LUA_REGISTRYINDEX, others[i]);
        EXPECT_EQ(lua_tostring(L, -2), texts[i]);
        EXPECT_EQ(lua_tointeger(L, -1), i);
        lua_pop(L, 2);
    }
    // A handler stored after all this still calls correctly.
    run("function add(a, b) return a + b end");
    lua_pushinteger(L, 2);
    lua_pushinteger(L, 3);
    EXPECT_EQ(stack->callHandler(handlerFor("add"), 2), 5);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, HandlerResultsGoToTheReader) {
    run("function sizes(view, index) return index * 10, index * 20 end");
    const int handler = storeGlobalFunction("sizes");
    lua_pushstring(L, "kept");
    lua_pushstring(L, "view");
    lua_pushinteger(L, 4);
    std::vector<double> read;
    // The reader gets the state and the result count, reads from index -count up to -1 so the
    // first result comes first, and must pop the results itself.
    auto reader = [&](lua_State* state, int count) {
        for (int i = count; i >= 1; --i) read.push_back(lua_tonumber(state, -i));
        lua_pop(state, count);
    };
    // Two arguments above 'kept', with three results asked for: sizes(view, 4) returns 40 and 80,
    // and the third is padded with nil, which lua_tonumber reads as 0. The call returns 1.
    EXPECT_EQ(stack->callHandlerWithResults(handler, 2, 3, reader), 1);
    EXPECT_EQ(read, (std::vector<double>{40, 80, 0}));  // a missing result reads as nil
    ASSERT_EQ(lua_gettop(L), 1);

    lua_pushinteger(L, 4);
    EXPECT_EQ(stack->callHandlerWithResults(9999, 1, 1, reader), 1);  // no function: 1, arguments dropped
    EXPECT_EQ(lua_gettop(L), 1);
    run("function broken() error('no size', 0) end");
    // A failed call returns 0, logs the error and never calls the reader, so read keeps its three
    // values.
    EXPECT_EQ(stack->callHandlerWithResults(storeGlobalFunction("broken"), 0, 1, reader), 0);
    EXPECT_EQ(lines().back(), "[LUA ERROR] no size");
    EXPECT_EQ(lua_gettop(L), 1);
    EXPECT_EQ(read.size(), 3u);
}

TEST_F(LuaStackTest, ArrayResultsArriveLastFirstAndOnlyEngineObjectsAsObjects) {
    run("function results(a) return a, 'text', true, {}, io.stdout end");
    const int handler = storeGlobalFunction("results");
    auto* array = mg::__Array::create();
    lua_pushstring(L, "kept");
    lua_pushinteger(L, 1);
    // One argument and five results: 1, 'text', true, a table and io.stdout. They are appended
    // last first, and only values that become engine objects are kept: true as __Bool, 'text' as
    // __String and 1 as __Double.
    EXPECT_EQ(stack->callHandlerIntoArray(handler, 1, 5, array), 1);
    ASSERT_EQ(array->count(), 3);  // the table and the foreign userdata are skipped
    auto* first = dynamic_cast<mg::__Bool*>(array->getObjectAtIndex(0));
    auto* second = dynamic_cast<mg::__String*>(array->getObjectAtIndex(1));
    auto* third = dynamic_cast<mg::__Double*>(array->getObjectAtIndex(2));
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(first->getValue());
    EXPECT_EQ(second->_string, "text");
    EXPECT_EQ(third->getValue(), 1.0);
    ASSERT_EQ(lua_gettop(L), 1);
    // Asking for no results gives 0, and an unknown id gives 1; neither adds to the array nor
    // leaves anything on the stack.
    EXPECT_EQ(stack->callHandlerIntoArray(handler, 0, 0, array), 0);
    EXPECT_EQ(stack->callHandlerIntoArray(9999, 0, 2, array), 1);
    EXPECT_EQ(lua_gettop(L), 1);
    EXPECT_EQ(array->count(), 3);
}

TEST_F(LuaStackTest, AssertionsBecomeLuaErrorsOnlyDuringAScriptCall) {
    // Outside any script call, reportAssert returns false and pushes nothing, and MG_ASSERT only
    // logs.
    EXPECT_FALSE(stack->reportAssert("outside"));
    EXPECT_EQ(lua_gettop(L), 0);
    mg::logsink::clear();
    MG_ASSERT(false, "engine check");
    EXPECT_EQ(lines(), std::vector<std::string>{"Assert failed: engine check"});

    // A C function standing for a binding whose engine call fails an assertion.
    lua_pushcfunction(L, [](lua_State*) -> int {
        MG_ASSERT(false, "bad argument");
        return 0;
    });
    lua_setglobal(L, "binding");
    mg::logsink::clear();
    // Inside runScriptText the assertion becomes a Lua error, so the script fails with a single
    // log line that carries the assertion's message.
    EXPECT_EQ(stack->runScriptText("binding()"), 0);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_NE(lines()[0].find("ASSERT FAILED ON LUA EXECUTE: bad argument"), std::string::npos) << lines()[0];
    EXPECT_EQ(stack->getCallDepth(), 0);

    lua_pushcfunction(L, [](lua_State* state) -> int {
        // A null message is reported as 'unknown'.
        mg::LuaEngine::getInstance()->getStack()->reportAssert(nullptr);
        return lua_gettop(state);
    });
    lua_setglobal(L, "nullMessage");
    mg::logsink::clear();
    stack->runScriptText("nullMessage()");
    EXPECT_NE(lines().at(0).find("ASSERT FAILED ON LUA EXECUTE: unknown"), std::string::npos);
}

// A LuaValue's release of its object, refused because a script released the
// value's reference (the object is still in an autorelease pool), is logged
// when the value is destroyed or overwritten inside a script's call: no error
// leaves the destructor, and the call goes on and returns.
TEST_F(LuaStackTest, ARefusedReleaseOfALuaValueIsLoggedAndTheCallReturns) {
    struct Thing : mg::Ref {};
    mg::AutoreleasePool pool;
    // static, so the captureless lambda, which converts to a plain C function for Lua, can read
    // it.
    static bool overwrite;
    lua_pushcfunction(L, [](lua_State* state) -> int {
        // The new Thing's reference is handed to the pool by autorelease; makeObject adds the
        // value's own reference.
        auto* thing = new Thing;
        thing->autorelease();
        {
            mg::LuaValue value = mg::LuaValue::makeObject(thing, "mg.Ref");
            thing->release();  // the script's surplus release: the value's reference
            // Overwriting the value releases the object as well, so both paths meet the refusal.
            if (overwrite) value = mg::LuaValue::makeInt(1);
        }
        lua_pushstring(state, "returned");
        return 1;
    });
    lua_setglobal(L, "binding");
    // Both paths run: the value destroyed at the end of its block, and the value overwritten
    // first.
    for (bool overwriting : {false, true}) {
        overwrite = overwriting;
        mg::logsink::clear();
        run("result = nil");
        // The binding's result must still reach the script, and the refusal must be logged exactly
        // once as an assertion.
        stack->runScriptText("result = binding()");
        EXPECT_EQ(eval("result"), "returned") << overwriting;
        EXPECT_EQ(lines(), std::vector<std::string>{"Assert failed: release refused: the object is still in an "
                                                    "autorelease pool"})
            << overwriting;
    }
}

TEST_F(LuaStackTest, PushesVariants) {
    // Keys 'b', 'a' and 'empty'. The script checks the sorted keys, the list's order and element
    // types, and that an empty list becomes an empty table.
    mg::LuaValueMap map{{"b", mg::LuaValue::makeInt(2)},
                        {"a", mg::LuaValue::makeList({mg::LuaValue::makeText("x"), mg::LuaValue::makeBool(true),
                                                      mg::LuaValue::makeFloat(0.25f)})},
                        {"empty", mg::LuaValue::makeList({})}};
    stack->pushVariantMap(map);
    lua_setglobal(L, "pushed");
    run("keys = {} for k in pairs(pushed) do keys[#keys + 1] = k end table.sort(keys)"
        "assert(table.concat(keys, ',') == 'a,b,empty')"
        "assert(pushed.b == 2 and #pushed.a == 3 and pushed.a[1] == 'x' and pushed.a[2] == true)"
        "assert(pushed.a[3] == 0.25 and next(pushed.empty) == nil)");

    // A null text pushes nil, a text with a given length keeps its embedded zero byte (3 bytes),
    // and a null object pushes nil.
    stack->pushText(nullptr);
    stack->pushTextWithLength("a\0b", 3);
    stack->pushLongValue(-5);
    stack->pushRefObject(nullptr, "mg.Node");
    ASSERT_EQ(lua_gettop(L), 4);
    EXPECT_TRUE(lua_isnil(L, 1));
    size_t len = 0;
    lua_tolstring(L, 2, &len);
    EXPECT_EQ(len, 3u);
    EXPECT_EQ(lua_tonumber(L, 3), -5);
    EXPECT_TRUE(lua_isnil(L, 4));
    lua_settop(L, 0);
}

TEST_F(LuaStackTest, RebindingGivesANewIdForTheSameFunction) {
    run("function f() return 3 end");
    const int handler = storeGlobalFunction("f");
    // Rebinding the same function gives a larger id. Releasing the old id leaves the new one
    // callable, the old one then calls nothing and gives 0, and rebinding a released id gives -1.
    const int rebound = engine->rebindHandler(handler);
    EXPECT_GT(rebound, handler);
    EXPECT_EQ(lua_gettop(L), 0);
    engine->releaseHandler(handler);
    EXPECT_EQ(stack->callHandler(rebound, 0), 3);
    EXPECT_EQ(stack->callHandler(handler, 0), 0);
    EXPECT_EQ(engine->rebindHandler(handler), -1);
}

TEST_F(LuaStackTest, NamedGlobalsAndTheConfigHook) {
    run("function start() return 1 end");
    // executeNamedGlobal returns the function's result as an integer; a dotted name that names no
    // function is logged and gives 0.
    EXPECT_EQ(engine->executeNamedGlobal("start"), 1);
    EXPECT_EQ(engine->executeNamedGlobal("nothing.here"), 0);
    EXPECT_EQ(lines().back(), "[LUA ERROR] name 'nothing.here' does not represent a Lua function");

    // forwardConfigToScript calls the global __onParseConfig with the kind and the text, and gives
    // false with a log line when that global is missing.
    EXPECT_FALSE(engine->forwardConfigToScript(1, "{}"));
    EXPECT_EQ(lines().back(), "[LUA ERROR] name '__onParseConfig' does not represent a Lua function");
    run("function __onParseConfig(kind, text) return kind == 2 and text == 'cfg' end");
    // The script returns true only for kind 2 with text 'cfg'.
    EXPECT_TRUE(engine->forwardConfigToScript(2, "cfg"));
    EXPECT_FALSE(engine->forwardConfigToScript(3, "cfg"));
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, KeyAndSignatureAreHeldOnlyWhenBothAreGiven) {
    EXPECT_FALSE(stack->isDecryptionEnabled());
    // Each call replaces the last setting: a zero key length or a null signature leaves decryption
    // off, and clearing turns it off.
    stack->setScriptKeyAndSign("abcdef", 6, "XXTEA", 5);
    EXPECT_TRUE(stack->isDecryptionEnabled());
    stack->setScriptKeyAndSign("abcdef", 0, "XXTEA", 5);
    EXPECT_FALSE(stack->isDecryptionEnabled());
    stack->setScriptKeyAndSign("abcdef", 6, nullptr, 5);
    EXPECT_FALSE(stack->isDecryptionEnabled());
    stack->setScriptKeyAndSign("abcdef", 6, "XXTEA", 5);
    stack->clearScriptKeyAndSign();
    EXPECT_FALSE(stack->isDecryptionEnabled());
}

TEST_F(LuaStackTest, SetUpReplacesPrintAndInsertsTheLoaderSecond) {
    // print must be replaced while release_print is kept, five searchers must exist, and ffi must
    // be absent from globals yet still loadable through package.preload.
    run("assert(print == _G.print and release_print ~= nil and print ~= release_print)"
        "assert(#package.loaders == 5)"
        "assert(jit and ffi == nil and package.preload.ffi ~= nil)");
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    lua_rawgeti(L, -1, 2);
    // The engine's loader sits at searcher index 2.
    EXPECT_EQ(lua_tocfunction(L, -1), &mg::scriptModuleLoader);
    lua_settop(L, 0);

    // On an empty searcher list the loader lands at index 2.
    run("package.loaders = {}");
    stack->addScriptLoader(mg::scriptModuleLoader);
    // A null loader must not fill index 1.
    stack->addScriptLoader(nullptr);
    run("assert(package.loaders[1] == nil and package.loaders[2] ~= nil and #package.loaders ~= 1)");
}

}  // namespace

/*
 * Registers into the global mgtest table functions that drive the engine the way a platform would:
 * headless or desktop views for the director, touches handed to the view, keyboard, mouse,
 * acceleration and custom events sent through the director's event dispatcher, text typed through
 * the input-method dispatcher, and free-standing timers that call a Lua function. A Lua function
 * handed to native code is stored with toluafix_store_function and wrapped in a shared
 * ScriptFunction, so its handler is released when the last std::function copy goes.
 * registerEngineKit needs the global mgtest table to exist already. It also sets mgtest.runner to
 * the executable's path and runs a Lua chunk that adds the helpers callEach, recorder, typed and
 * failures.
 */
#include "tests/runner/EngineKit.h"

#include <unistd.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ScriptSupport.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventAcceleration.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventKeyboard.h"
#include "engine/runtime/EventMouse.h"
#include "engine/runtime/IMEDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/view/GLView.h"
#include "engine/view/GLViewImpl.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"

namespace mgtest {
namespace {

// A Lua function held for native code, let go with the last copy.
class ScriptFunction {
public:
    // Takes over a handler id returned by toluafix_store_function. Copying is deleted below, so
    // each stored id is released by one object only.
    explicit ScriptFunction(int handler) : _handler(handler) {}
    ~ScriptFunction() {
        // If no script engine is set at destruction time, the handler is not released.
        if (auto* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine()) engine->releaseHandler(_handler);
    }
    ScriptFunction(const ScriptFunction&) = delete;
    ScriptFunction& operator=(const ScriptFunction&) = delete;
    // Pushes dt, then tells callHandler that one argument is on the stack.
    void call(float dt) const {
        stack()->pushFloatValue(dt);
        stack()->callHandler(_handler, 1);
    }
    static mg::LuaStack* stack() { return mg::LuaEngine::getInstance()->getStack(); }

private:
    // The id that is passed back to callHandler and to releaseHandler.
    int _handler;
};

// Stores the Lua function at index and returns a std::function that calls it with the elapsed
// time. The lambda captures the ScriptFunction through a shared_ptr, so every copy of the
// std::function shares one handler, and that handler is released when the last copy is destroyed.
// A non-function argument raises a Lua error before anything is stored.
std::function<void(float)> scriptCallback(lua_State* L, int index) {
    luaL_checktype(L, index, LUA_TFUNCTION);
    auto function = std::make_shared<ScriptFunction>(toluafix_store_function(L, index, 0));
    return [function](float dt) { function->call(dt); };
}

// Reads an optional repeat count. A missing argument reads as -1, and any negative value becomes
// UINT_MAX. Other values are truncated: nil gives UINT_MAX, 2.7 gives 2.
unsigned int repeatAt(lua_State* L, int index) {
    const lua_Number repeat = luaL_optnumber(L, index, -1);
    return repeat < 0 ? UINT_MAX : static_cast<unsigned int>(repeat);
}

// mgtest.timer(fn, interval [, repeat [, delay]]): a new timer of no
// scheduler calling fn(elapsed), as "mg.Timer"; it lives until the frame ends.
int timer(lua_State* L) {
    // The timer is built with no scheduler, no target and the label "mgtest". Its interval comes
    // from argument 2, its repeat count from argument 3 and its delay from argument 4, which
    // defaults to 0.
    auto* timer = new mg::TimerTargetCallback(nullptr, nullptr, scriptCallback(L, 1),
                                              "mgtest", static_cast<float>(luaL_checknumber(L, 2)), repeatAt(L, 3),
                                              static_cast<float>(luaL_optnumber(L, 4, 0)));
    // The reference from new goes to the autorelease pool. objectToLua then pushes the timer as
    // userdata of the Lua type mg.Timer.
    timer->autorelease();
    objectToLua<mg::Timer>(L, "mg.Timer", timer);
    return 1;
}

// A headless view of a given frame size.
class TestView : public mg::GLView {
public:
    TestView(float width, float height) { setFrameSize(width, height); }
    // end() only sets a flag. windowShouldClose then reports true, so a loop that polls it stops.
    void end() override { _ended = true; }
    // No GL context exists here, so the view always reports readiness and swapBuffers does
    // nothing.
    bool isOpenGLReady() override { return true; }
    void swapBuffers() override {}
    bool windowShouldClose() override { return _ended; }

private:
    bool _ended = false;
};

// mgtest.openView(width, height): the director shows frames in a new
// headless view of that frame size.
int openView(lua_State* L) {
    // Made with new and released right after it is handed to the director. openGLView below does
    // not release the view it creates.
    auto* view = new TestView(static_cast<float>(luaL_checknumber(L, 1)), static_cast<float>(luaL_checknumber(L, 2)));
    mg::Director::getInstance()->setOpenGLView(view);
    view->release();
    return 0;
}

// mgtest.openGLView(width, height): the director shows frames in the
// desktop view of that frame size, as the simulator makes it (the tests run
// with no display: it draws into an off-screen GL context).
int openGLView(lua_State* L) {
    // The rectangle starts at 0,0, with width and height from arguments 1 and 2. A null result
    // becomes a Lua error instead of being set on the director.
    auto* view = mg::GLViewImpl::createWithRect("mgtest", mg::Rect(0, 0, static_cast<float>(luaL_checknumber(L, 1)),
                                                                   static_cast<float>(luaL_checknumber(L, 2))));
    if (!view) return luaL_error(L, "mgtest.openGLView: the view cannot be made");
    mg::Director::getInstance()->setOpenGLView(view);
    return 0;
}

// mgtest.touch(phase, id, x, y [, id, x, y ...]): touches in frame pixels
// handed to the view as the platform does; phase is "began", "moved",
// "ended" or "cancelled".
int touch(lua_State* L) {
    // Touches go through the director's current view, so openView or openGLView must have run.
    mg::GLView* view = mg::Director::getInstance()->getOpenGLView();
    if (!view) return luaL_error(L, "mgtest.touch: no view; call mgtest.openView first");
    const std::string phase = luaL_checkstring(L, 1);
    // The arguments after the phase come in triples, and integer division drops a trailing partial
    // triple. For example, 8 arguments give (8-1)/3 = 2 touches, and argument 8 is never read.
    const int num = (lua_gettop(L) - 1) / 3;
    // Parallel arrays indexed by touch, in the layout the handleTouches methods take.
    std::vector<intptr_t> ids(static_cast<size_t>(num));
    std::vector<float> xs(ids.size()), ys(ids.size());
    for (int i = 0; i < num; ++i) {
        // Ids arrive as Lua numbers and are truncated to intptr_t.
        ids[i] = static_cast<intptr_t>(luaL_checknumber(L, 2 + 3 * i));
        xs[i] = static_cast<float>(luaL_checknumber(L, 3 + 3 * i));
        ys[i] = static_cast<float>(luaL_checknumber(L, 4 + 3 * i));
    }
    // The phase is checked only after every triple has been read, so a bad number in a triple
    // raises its argument error before an unknown phase does.
    if (phase == "began")
        view->handleTouchesBegin(num, ids.data(), xs.data(), ys.data());
    else if (phase == "moved")
        view->handleTouchesMove(num, ids.data(), xs.data(), ys.data());
    else if (phase == "ended")
        view->handleTouchesEnd(num, ids.data(), xs.data(), ys.data());
    else if (phase == "cancelled")
        view->handleTouchesCancel(num, ids.data(), xs.data(), ys.data());
    else
        return luaL_error(L, "mgtest.touch: unknown phase '%s'", phase.c_str());
    return 0;
}

// Key, mouse and acceleration events are built on the caller's stack and passed here by address.
void dispatch(mg::Event* event) { mg::Director::getInstance()->getEventDispatcher()->dispatchEvent(event); }

// mgtest.key(keyCode, pressed)
int key(lua_State* L) {
    // The integer is cast to KeyCode unchecked. A missing argument 2 reads as false, which means
    // not pressed.
    mg::EventKeyboard event(static_cast<mg::EventKeyboard::KeyCode>(luaL_checkinteger(L, 1)), lua_toboolean(L, 2));
    dispatch(&event);
    return 0;
}

// mgtest.mouse(type, x, y [, button [, scrollX, scrollY]]): a mouse event
// (1 down, 2 up, 3 move, 4 scroll) with the cursor in view points.
int mouse(lua_State* L) {
    // The type integer is cast to MouseEventType unchecked. The button defaults to 0, and both
    // scroll amounts default to 0.
    mg::EventMouse event(static_cast<mg::EventMouse::MouseEventType>(luaL_checkinteger(L, 1)));
    event.setCursorPosition(static_cast<float>(luaL_checknumber(L, 2)), static_cast<float>(luaL_checknumber(L, 3)));
    event.setMouseButton(static_cast<int>(luaL_optinteger(L, 4, 0)));
    event.setScrollData(static_cast<float>(luaL_optnumber(L, 5, 0)), static_cast<float>(luaL_optnumber(L, 6, 0)));
    dispatch(&event);
    return 0;
}

// mgtest.type(text): text typed into the input method; "\b" deletes backward.
int type(lua_State* L) {
    // luaL_checklstring supplies the length, so the loop walks the whole string, embedded zero
    // bytes included.
    size_t length = 0;
    const char* text = luaL_checklstring(L, 1, &length);
    auto* ime = mg::IMEDispatcher::sharedDispatcher();
    // Splits the text at each backspace: the run before a backspace is inserted, then one backward
    // delete is sent. For "ab\bc" this inserts "ab", deletes once, then inserts "c". An empty run,
    // as between two backspaces, is still dispatched as an insert of length 0, and empty text
    // dispatches nothing.
    for (size_t start = 0; start < length;) {
        size_t end = start;
        while (end < length && text[end] != '\b') ++end;
        ime->dispatchInsertText(text + start, end - start);
        if (end < length) ime->dispatchDeleteBackward();
        start = end + 1;
    }
    return 0;
}

// mgtest.accelerate(x, y, z, timestamp)
int accelerate(lua_State* L) {
    // The timestamp in argument 4 is required, like the three axes.
    mg::Acceleration reading(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3),
                             luaL_checknumber(L, 4));
    mg::EventAcceleration event(reading);
    dispatch(&event);
    return 0;
}

// mgtest.dispatchCustom(name [, payload]): a custom event whose user data is
// the payload text.
int dispatchCustom(lua_State* L) {
    // The payload is copied into a std::string first, so its buffer outlives the dispatch call. A
    // nil or missing argument 2 passes null user data rather than an empty string, and the
    // const_cast only drops const for the call.
    const std::string payload = luaL_optstring(L, 2, "");
    mg::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        luaL_checkstring(L, 1), lua_isnoneornil(L, 2) ? nullptr : const_cast<char*>(payload.c_str()));
    return 0;
}

// Calls each generated function of a class once: with its arguments, checking
// the result, and with 9 arguments, checking the wrong-count report that
// names the function's label and expected count.
const char* const kCallEach = R"(
local mgtest = ...
local formats = {
    instance = "%s has wrong number of arguments: %d, was expecting %d \n",
    static = "%s has wrong number of arguments: %d, was expecting %d\n ",
    overloaded = "%s has wrong number of arguments: %d, was expecting %d",
}
mgtest.SELF = setmetatable({}, {__tostring = function() return "self" end})
-- A list to note what happens in, and a check of what was noted since the
-- last check, joined by spaces: local seen, took = mgtest.recorder().
function mgtest.recorder()
    local seen = {}
    return seen, function(expected)
        local text = table.concat(seen, " ")
        for i = #seen, 1, -1 do seen[i] = nil end
        assert(text == expected, text)
    end
end
-- rows: {name, args = {...} (with n when it ends in nils) or a function that makes them, on = argument 1 (default self; a static takes its class table),
--        result = value, mgtest.SELF or function(result, self),
--        label = name in reports, expects = count (default #args),
--        kind = "instance" (default), "static" or "overloaded" (a static with several signatures)}
function mgtest.callEach(self, luaType, rows)
    for _, row in ipairs(rows) do
        local name = row[1]
        local where = luaType .. ":" .. name
        local f = self[name]
        assert(type(f) == "function", where .. " is not bound")
        local on = row.on or self
        local args = row.args or {}
        if type(args) == "function" then args = args() end
        local n = args.n or table.maxn(args)
        local ok, result = pcall(f, on, unpack(args, 1, n))
        assert(ok, where .. ": " .. tostring(result))
        local want = row.result
        if want == mgtest.SELF then
            assert(rawequal(result, on), where .. " does not return its argument 1")
        elseif type(want) == "function" then
            assert(want(result, self), where .. " gave " .. tostring(result))
        elseif want ~= nil then
            assert(result == want, where .. " gave " .. tostring(result) .. ", not " .. tostring(want))
        end
        local many = {false, false, false, false, false, false, false, false, false}
        local failed, err = pcall(f, on, unpack(many))
        local expected = formats[row.kind or "instance"]:format(luaType .. ":" .. (row.label or name), 9,
            row.expects or n)
        assert(not failed and err == expected, where .. ": " .. tostring(err))
    end
end
-- A check that a value is an object of the Lua type.
function mgtest.typed(luaType)
    return function(value) return tolua.type(value) == luaType end
end
-- cases: {message, f, arguments... [, n = the number of arguments when they
-- end in nils] [, log = lines]}: each call f(arguments...) must raise message
-- (as mgtest.fails reads it), and log that many lines (default 0) meanwhile.
function mgtest.failures(cases)
    for i, case in ipairs(cases) do
        mgtest.clearLog()
        local ok, err = pcall(case[2], unpack(case, 3, case.n and case.n + 2 or #case))
        assert(not ok and mgtest.isMessage(err, case[1]), "case " .. i .. ": " .. tostring(err))
        local lines = #mgtest.lines()
        assert(lines == (case.log or 0), "case " .. i .. ": " .. lines .. " lines logged")
    end
end
)";

}  // namespace

// Expects the global mgtest table to exist. lua_getglobal leaves it on the stack, and each
// lua_setfield at -2 sets one entry on it.
void registerEngineKit(lua_State* L) {
    lua_getglobal(L, "mgtest");
    // The array has no terminating entry, because the range-for below walks it by its size instead
    // of through luaL_register.
    const luaL_Reg functions[] = {{"timer", timer},         {"openView", openView},
                                  {"openGLView", openGLView},
                                  {"touch", touch},         {"key", key},
                                  {"type", type},
                                  {"mouse", mouse},         {"accelerate", accelerate},
                                  {"dispatchCustom", dispatchCustom}};
    for (const auto& f : functions) {
        lua_pushcfunction(L, f.func);
        lua_setfield(L, -2, f.name);
    }
    char path[PATH_MAX];
    // readlink writes no terminating zero and returns -1 on failure. Its count is therefore used
    // as the length, and a failure pushes an empty string as mgtest.runner.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    lua_pushlstring(L, path, length > 0 ? static_cast<size_t>(length) : 0);
    lua_setfield(L, -2, "runner");
    // The chunk is loaded as a function. lua_insert moves it below the mgtest table, so lua_call
    // runs it with the table as its only argument, which the chunk reads as "local mgtest = ...".
    // lua_call pops both, so the stack ends as it was before lua_getglobal.
    luaL_loadstring(L, kCallEach);
    lua_insert(L, -2);
    lua_call(L, 1, 0);
}

}  // namespace mgtest

#include "tests/runner/EngineKit.h"

#include <unistd.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Scheduler.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"

namespace mgtest {
namespace {

// A Lua function held for native code, let go with the last copy.
class ScriptFunction {
public:
    explicit ScriptFunction(int handler) : _handler(handler) {}
    ~ScriptFunction() {
        if (auto* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine()) engine->releaseHandler(_handler);
    }
    ScriptFunction(const ScriptFunction&) = delete;
    ScriptFunction& operator=(const ScriptFunction&) = delete;
    void call(float dt) const {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        stack->pushFloatValue(dt);
        stack->callHandler(_handler, 1);
    }

private:
    int _handler;
};

std::function<void(float)> scriptCallback(lua_State* L, int index) {
    luaL_checktype(L, index, LUA_TFUNCTION);
    auto function = std::make_shared<ScriptFunction>(toluafix_store_function(L, index, 0));
    return [function](float dt) { function->call(dt); };
}

mg::Node* nodeAt(lua_State* L, int index) {
    mg::Node* node = nullptr;
    if (!luaval_to_object(L, index, "mg.Node", &node) || !node) luaL_error(L, "a node is needed");
    return node;
}

unsigned int repeatAt(lua_State* L, int index) {
    const lua_Number repeat = luaL_optnumber(L, index, -1);
    return repeat < 0 ? UINT_MAX : static_cast<unsigned int>(repeat);
}

// mgtest.schedule(node, fn, interval [, repeat [, delay [, key]]]): fn(dt)
// scheduled on the node; repeat -1 (the default) repeats for ever.
int schedule(lua_State* L) {
    mg::Node* node = nodeAt(L, 1);
    node->schedule(scriptCallback(L, 2), static_cast<float>(luaL_checknumber(L, 3)), repeatAt(L, 4),
                   static_cast<float>(luaL_optnumber(L, 5, 0)), luaL_optstring(L, 6, "mgtest"));
    return 0;
}

// mgtest.unschedule(node [, key])
int unschedule(lua_State* L) {
    nodeAt(L, 1)->unschedule(luaL_optstring(L, 2, "mgtest"));
    return 0;
}

// mgtest.timer(fn, interval [, repeat [, delay]]): a new timer of no
// scheduler calling fn(elapsed), as "mg.Timer"; it lives until the frame ends.
int timer(lua_State* L) {
    auto* timer = new mg::TimerTargetCallback(nullptr, nullptr, scriptCallback(L, 1),
                                              "mgtest", static_cast<float>(luaL_checknumber(L, 2)), repeatAt(L, 3),
                                              static_cast<float>(luaL_optnumber(L, 4, 0)));
    timer->autorelease();
    objectToLua<mg::Timer>(L, "mg.Timer", timer);
    return 1;
}

}  // namespace

void registerEngineKit(lua_State* L) {
    lua_getglobal(L, "mgtest");
    const luaL_Reg functions[] = {{"schedule", schedule}, {"unschedule", unschedule}, {"timer", timer}};
    for (const auto& f : functions) {
        lua_pushcfunction(L, f.func);
        lua_setfield(L, -2, f.name);
    }
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    lua_pushlstring(L, path, length > 0 ? static_cast<size_t>(length) : 0);
    lua_setfield(L, -2, "runner");
    lua_pop(L, 1);
}

}  // namespace mgtest

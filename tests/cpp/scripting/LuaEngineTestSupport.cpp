/*
 * Gives each Lua engine test a live engine. SetUp takes the engine singleton, installs it as the
 * script engine, and caches its stack and lua_State in the fixture's fields. TearDown drains the
 * current autorelease pool, then destroys the script engine manager and handler manager
 * singletons. The helpers in between run or evaluate Lua text against that state and turn Lua
 * errors into test failures, store global functions as handler ids, and register tolua++ classes
 * once per state.
 */
#include "tests/cpp/scripting/LuaEngineTestSupport.h"

#include <tolua++.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"

namespace luatest {

void LuaEngineFixture::SetUp() {
    engine = mg::LuaEngine::getInstance();
    mg::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    stack = engine->getStack();
    L = stack->getState();
}

void LuaEngineFixture::TearDown() {
    // Objects the test autoreleased are released here, before the engine singletons are destroyed.
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    mg::ScriptEngineManager::destroyInstance();
    mg::ScriptHandlerMgr::destroyInstance();
}

void LuaEngineFixture::run(const std::string& code) {
    // On failure luaL_dostring leaves the error message on top; it is reported and then popped, so
    // the stack stays as it was.
    if (luaL_dostring(L, code.c_str()) != 0) {
        ADD_FAILURE() << lua_tostring(L, -1);
        lua_pop(L, 1);
    }
}

std::string LuaEngineFixture::eval(const std::string& expression) {
    // The top is saved so that lua_settop drops either the result or an error message, leaving the
    // stack as the caller had it.
    const int top = lua_gettop(L);
    std::string result;
    // The expression is wrapped in tostring, so eval("1 + 1") runs "return tostring(1 + 1)" and
    // yields "2"; a nil value yields "nil".
    if (luaL_dostring(L, ("return tostring(" + expression + ")").c_str()) != 0)
        ADD_FAILURE() << lua_tostring(L, -1);
    else
        result = lua_tostring(L, -1);
    lua_settop(L, top);
    return result;
}

int LuaEngineFixture::handlerFor(const char* globalFunction) {
    lua_getglobal(L, globalFunction);
    // The function is stored from the top of the stack and its id returned; the copy pushed by the
    // lookup is then popped.
    const int handler = toluafix_store_function(L, -1, 0);
    lua_pop(L, 1);
    return handler;
}

void LuaEngineFixture::ensureClass(const char* luaType, const char* base, std::type_index nativeType) {
    // The native type is mapped even when the class is already registered in this state.
    luaTypeNameByTypeId[nativeType] = luaType;
    registerClass(L, luaType, base);
}

void LuaEngineFixture::registerClass(lua_State* state, const char* luaType, const char* base) {
    luaL_getmetatable(state, luaType);
    // A metatable under the type's name means tolua++ already knows the type, so registration is
    // skipped.
    const bool registered = lua_istable(state, -1);
    lua_pop(state, 1);
    if (registered) return;
    const std::string type = luaType;
    // The name splits at its first dot: "mg.Sprite" gives module "mg" and class "Sprite". With no
    // dot, find returns npos, so module is the whole name, and npos + 1 wraps to 0, which makes
    // name the whole name too.
    const std::string module = type.substr(0, type.find('.'));
    const std::string name = type.substr(type.find('.') + 1);
    tolua_usertype(state, luaType);
    // Opens the global table as the root module and the named module inside it. The class is
    // declared there, and the two modules are closed in reverse order.
    tolua_module(state, nullptr, 0);
    tolua_beginmodule(state, nullptr);
    tolua_module(state, module.c_str(), 0);
    tolua_beginmodule(state, module.c_str());
    tolua_cclass(state, name.c_str(), luaType, base, nullptr);
    tolua_endmodule(state);
    tolua_endmodule(state);
}

}  // namespace luatest

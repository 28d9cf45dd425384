/*
 * Gives gtest fixtures a live Lua state. SetUp takes the LuaEngine singleton, installs it as the
 * script engine and keeps its stack and lua_State. TearDown clears the current autorelease pool
 * and destroys the script-engine and handler-manager singletons. run and eval execute Lua text and
 * report Lua errors as test failures, handlerFor stores a global function as a handler id, and
 * ensureClass registers a Lua class for a native type once.
 */
#include "tests/cpp/LuaEngineTestSupport.h"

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
    mg::PoolManager::getInstance()->getCurrentPool()->clear();
    mg::ScriptEngineManager::destroyInstance();
    mg::ScriptHandlerMgr::destroyInstance();
}

void LuaEngineFixture::run(const std::string& code) {
    // On error luaL_dostring leaves the message on the stack, so it is reported and then popped to
    // keep the stack balanced.
    if (luaL_dostring(L, code.c_str()) != 0) {
        ADD_FAILURE() << lua_tostring(L, -1);
        lua_pop(L, 1);
    }
}

std::string LuaEngineFixture::eval(const std::string& expression) {
    // The top is recorded and restored, so eval leaves the stack as it found it whether the chunk
    // succeeded or failed.
    const int top = lua_gettop(L);
    std::string result;
    // tostring makes any value come back as text; for example, eval("1+1") returns "2".
    if (luaL_dostring(L, ("return tostring(" + expression + ")").c_str()) != 0)
        ADD_FAILURE() << lua_tostring(L, -1);
    else
        result = lua_tostring(L, -1);
    lua_settop(L, top);
    return result;
}

int LuaEngineFixture::handlerFor(const char* globalFunction) {
    lua_getglobal(L, globalFunction);
    // The function is stored while it sits at the top, then popped once its id is known.
    const int handler = toluafix_store_function(L, -1, 0);
    lua_pop(L, 1);
    return handler;
}

void LuaEngineFixture::ensureClass(const char* luaType, const char* base, std::type_index nativeType) {
    // The name map is updated even when the class already exists.
    luaTypeNameByTypeId[nativeType] = luaType;
    luaL_getmetatable(L, luaType);
    const bool registered = lua_istable(L, -1);
    lua_pop(L, 1);
    // A metatable under that name means the class is already registered.
    if (registered) return;
    const std::string type = luaType;
    // "mg.Foo" splits at the first dot into module "mg" and class "Foo". Without a dot, find gives
    // npos, and both substrings become the whole name.
    const std::string module = type.substr(0, type.find('.'));
    const std::string name = type.substr(type.find('.') + 1);
    tolua_usertype(L, luaType);
    // The module is opened inside the global table and each begin is closed by a matching end.
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_module(L, module.c_str(), 0);
    tolua_beginmodule(L, module.c_str());
    tolua_cclass(L, name.c_str(), luaType, base, nullptr);
    tolua_endmodule(L);
    tolua_endmodule(L);
}

}  // namespace luatest

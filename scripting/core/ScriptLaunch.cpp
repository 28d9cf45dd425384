#include "scripting/core/ScriptLaunch.h"

#include <cstring>

#include <tolua++.h>

#include "engine/base/Director.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/lua_module_register.h"

#ifndef MG_SCRIPT_KEY
#error "MG_SCRIPT_KEY must be defined by the build"
#endif

const char* scriptKey() { return MG_SCRIPT_KEY; }

const char* scriptSignature() { return "XXTEA"; }

int openLuaModules(lua_State* L) {
    lua_mg_mgsound_open_module(L);
    lua_mg_network_open_module(L);
    lua_mg_mgbuilder_open_module(L);
    lua_mg_studio_open_module(L);
    lua_mg_ui_open_module(L);
    lua_mg_extension_open_module(L);
    lua_mg_spine_open_module(L);
    lua_mg_3d_open_module(L);
    lua_mg_audioengine_open_module(L);
    return 1;
}

int registerExtraPackages() { return 0; }

namespace {

int directorGetInstance(lua_State* L) {
    tolua_pushusertype(L, mg::Director::getInstance(), "mg.Director");
    return 1;
}

int directorEnd(lua_State* L) {
    if (auto* director = static_cast<mg::Director*>(tolua_tousertype(L, 1, nullptr))) director->end();
    lua_settop(L, 1);
    return 1;
}

// "mg.Director" getInstance and endToLua, so that scripts can end the run
// while the director's own bindings are not there.
void registerDirectorFallback(lua_State* L) {
    luaL_getmetatable(L, "mg.Director");
    const bool registered = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!registered) {
        tolua_open(L);
        tolua_usertype(L, "mg.Director");
        tolua_module(L, nullptr, 0);
        tolua_beginmodule(L, nullptr);
        tolua_module(L, "mg", 0);
        tolua_beginmodule(L, "mg");
        tolua_cclass(L, "Director", "mg.Director", "", nullptr);
        tolua_endmodule(L);
        tolua_endmodule(L);
    }
    luaL_getmetatable(L, "mg.Director");
    const luaL_Reg functions[] = {{"getInstance", directorGetInstance}, {"endToLua", directorEnd}};
    for (const auto& f : functions) {
        lua_pushstring(L, f.name);
        lua_rawget(L, -2);
        const bool present = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (present) continue;
        lua_pushstring(L, f.name);
        lua_pushcfunction(L, f.func);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

}  // namespace

mg::LuaEngine* startScriptEngine() {
    auto* engine = mg::LuaEngine::getInstance();
    mg::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    auto* stack = engine->getStack();
    openLuaModules(stack->getState());
    toluafix_link_class_tables(stack->getState());
    registerExtraPackages();
    registerDirectorFallback(stack->getState());
    const char* key = scriptKey();
    const char* sign = scriptSignature();
    stack->setScriptKeyAndSign(key, static_cast<int>(std::strlen(key)), sign, static_cast<int>(std::strlen(sign)));
    return engine;
}

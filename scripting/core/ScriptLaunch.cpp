#include "scripting/core/ScriptLaunch.h"

#include <cstring>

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
    // The modules' class tables find the functions of their bases too.
    toluafix_link_class_tables(L);
    return 1;
}

int registerExtraPackages() { return 0; }

mg::LuaEngine* startScriptEngine() {
    auto* engine = mg::LuaEngine::getInstance();
    mg::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    auto* stack = engine->getStack();
    openLuaModules(stack->getState());
    toluafix_link_class_tables(stack->getState());
    registerExtraPackages();
    const char* key = scriptKey();
    const char* sign = scriptSignature();
    stack->setScriptKeyAndSign(key, static_cast<int>(std::strlen(key)), sign, static_cast<int>(std::strlen(sign)));
    return engine;
}

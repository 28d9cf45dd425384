/*
 * Makes the Lua engine the script engine and gives its stack the build's script key and a
 * signature; startScriptEngine calls the other functions in order, and those others only return
 * constants.
 */
#include "host/ScriptLaunch.h"

#include <cstring>

#include "engine/base/ScriptSupport.h"
#include "scripting/core/LuaEngine.h"

#ifndef MG_SCRIPT_KEY
#error "MG_SCRIPT_KEY must be defined by the build"
#endif

const char* scriptKey() { return MG_SCRIPT_KEY; }

const char* scriptSignature() { return "XXTEA"; }

int openLuaModules(lua_State* /*L*/) { return 1; }

int registerExtraPackages() { return 0; }

mg::LuaEngine* startScriptEngine() {
    auto* engine = mg::LuaEngine::getInstance();
    mg::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    auto* stack = engine->getStack();
    openLuaModules(stack->getState());
    registerExtraPackages();
    const char* key = scriptKey();
    const char* sign = scriptSignature();
    // Both lengths come from strlen, so a key holding a zero byte is cut at that byte.
    stack->setScriptKeyAndSign(key, static_cast<int>(std::strlen(key)), sign, static_cast<int>(std::strlen(sign)));
    return engine;
}

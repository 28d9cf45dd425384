/*
 * Supplies the script key and signature and opens the binding modules. startScriptEngine runs the
 * launch in order: it installs the Lua engine as the script engine and opens the modules on its
 * stack's state. It then runs the package hook and hands over the key and signature with their
 * lengths before marking the state interruptible.
 */
#include "scripting/core/ScriptLaunch.h"

#include <cstring>

#include "engine/base/ScriptSupport.h"
#include "scripting/auto/lua_modules.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/tolua_fix.h"

#ifndef MG_SCRIPT_KEY
#error "MG_SCRIPT_KEY must be defined by the build"
#endif

const char* scriptKey() { return MG_SCRIPT_KEY; }

const char* scriptSignature() { return "XXTEA"; }

int openLuaModules(lua_State* L) {
    mgbind::openBindingModules(L, mgbind::ModulePhase::Host);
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
    registerExtraPackages();
    const char* key = scriptKey();
    const char* sign = scriptSignature();
    // The lengths come from strlen, so the key ends at its first NUL character.
    stack->setScriptKeyAndSign(key, static_cast<int>(std::strlen(key)), sign, static_cast<int>(std::strlen(sign)));
    mg::LuaStack::setInterruptible(stack->getState());
    return engine;
}

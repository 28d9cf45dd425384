#pragma once
#include <lua.hpp>

namespace mg {
class LuaEngine;
}

// The key enciphered project scripts are read with: a host setting
// (the build option MG_SCRIPT_KEY, 6 characters). Never logged.
const char* scriptKey();
// The prefix that marks an enciphered script or archive.
const char* scriptSignature();

// Opens the optional binding modules, in the host's order.
int openLuaModules(lua_State* L);
// The place for a project's own packages; runs after the modules are open.
int registerExtraPackages();

// The script-engine steps of the launch, shared by the simulator and the test
// runner: the Lua engine created and installed as the engine's script engine,
// the modules opened, the script key and signature handed to its stack.
mg::LuaEngine* startScriptEngine();

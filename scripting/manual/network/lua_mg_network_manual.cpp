/*
 * Opens the network module once globals exist, preloading only extension modules.
 */
#include "scripting/core/LuaExtensions.h"
#include "scripting/manual/lua_module_register.h"

int lua_mg_network_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* state) { preloadExtensionModules(state); });
}

/*
 * Opens the network module once globals exist: it preloads the extension modules, then registers
 * WebSocket and XMLHttpRequest.
 */
#include "scripting/auto/lua_network_auto.h"
#include "scripting/core/LuaExtensions.h"
#include "scripting/manual/lua_module_register.h"

// The socket library's modules, then the network classes.
int lua_mg_network_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* state) {
        preloadExtensionModules(state);
        // WebSocket's class is declared first; its functions are then added onto it.
        lua_mg_WebSocket_register(state);
        lua_mg_WebSocket_manual_register(state);
        lua_mg_XMLHttpRequest_register(state);
    });
}

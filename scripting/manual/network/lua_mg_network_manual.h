#pragma once
#include <lua.hpp>

// Sets the functions of the class "mg.WebSocket" (after its registration,
// lua_mg_WebSocket_register); 0 for a null state.
int lua_mg_WebSocket_extend(lua_State* L);

#pragma once
// What the network classes' hand-written registrations share.
#include <lua.hpp>

namespace mgnet {

// Declares a network class in the module table "mg", with its collector and
// without entries in the type-name maps, and leaves its class table open for
// variables; endClass closes the tables again.
void beginClass(lua_State* L, const char* name, const char* luaType, const char* base, lua_CFunction collector);
void endClass(lua_State* L);

// Calls the Lua handler with the empty string, as the script engine's common
// event; nothing without a handler or a script engine.
void notifyHandler(int handler);

}  // namespace mgnet

#pragma once
#include <lua.hpp>

namespace mgtest {

// Adds to the "mgtest" table: newObject, stand-in engine objects whose classes
// get their Lua functions from other parts of the bindings, pushed under their
// Lua type, so binding tests can pass them as arguments; consoleLog, what the
// director's console was given to log; consolePort, the port a console
// listens on; inspect, engine state that no bound
// function shows; cacheSpriteFrame and cacheAnimation, entries in the
// engine's shared caches.
void registerBindingTestKit(lua_State* L);

}  // namespace mgtest

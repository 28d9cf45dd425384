#pragma once
#include <lua.hpp>

namespace mg {

struct SocketScript {
    const char* name;
    const char* source;
};
// The Lua modules of the socket library, ended by a null pair.
extern const SocketScript kSocketScripts[];

}  // namespace mg

// Enters the socket library's C modules ("socket.core", "mime.core") and its
// Lua modules into package.preload.
void preloadExtensionModules(lua_State* L);
void preloadSocketScripts(lua_State* L);

/*
 * Fills package.preload so that require finds the socket library without a path search. The C
 * openers of socket.core and mime.core go in first, then each Lua module from kSocketScripts,
 * compiled into a chunk under its own name.
 */
#include "scripting/core/LuaExtensions.h"

#include <cstring>

extern "C" int luaopen_socket_core(lua_State* L);
extern "C" int luaopen_mime_core(lua_State* L);

namespace {

// Leaves package and then package.preload on the stack, so each caller pops two.
void pushPreload(lua_State* L) {
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
}

}  // namespace

void preloadExtensionModules(lua_State* L) {
    static const luaL_Reg modules[] = {{"socket.core", luaopen_socket_core}, {"mime.core", luaopen_mime_core},
                                       {nullptr, nullptr}};
    pushPreload(L);
    for (const luaL_Reg* m = modules; m->name; ++m) {
        lua_pushcfunction(L, m->func);
        lua_setfield(L, -2, m->name);
    }
    // Pops preload and package; each lua_setfield in the loop took only the function it stored.
    lua_pop(L, 2);
    preloadSocketScripts(L);
}

void preloadSocketScripts(lua_State* L) {
    pushPreload(L);
    // Compiled now, at preload time; require runs the chunk with the module name.
    for (const mg::SocketScript* s = mg::kSocketScripts; s->name; ++s) {
        luaL_loadbuffer(L, s->source, std::strlen(s->source), s->name);
        lua_setfield(L, -2, s->name);
    }
    lua_pop(L, 2);
}

#pragma once
// What the openers of the binding modules share. The start-up runs them from
// the generated table of modules (scripting/api/modules.api), which declares
// them.
#include <lua.hpp>

#include "scripting/auto/lua_modules.h"

// The hand-written part of the Spine module, which its opener runs.
int lua_mg_spine_register_manual(lua_State* L);

// An opener's frame: the registrations run only when the global "_G" is a
// table; no error is raised either way and the answer is 1.
template <class Registrations>
int openWhenGlobalsExist(lua_State* L, Registrations registrations) {
    lua_getglobal(L, "_G");
    if (lua_istable(L, -1)) registrations(L);
    lua_pop(L, 1);
    return 1;
}

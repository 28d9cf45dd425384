#pragma once
// The registration functions of the binding modules, in the order the script
// engine's set-up and the host call them.
#include <lua.hpp>

// The core binding set, registered by the Lua stack's set-up in this order.
int lua_mg_register_module(lua_State* L);  // generated module "mg"
int lua_mg_gl_register_module(lua_State* L);
int lua_mg_manual_register_module(lua_State* L);
int lua_mg_utils_register_module(lua_State* L);
int lua_mg_math_register_module(lua_State* L);
int lua_mg_experimental_register_module(lua_State* L);
int lua_mg_experimental_manual_register_module(lua_State* L);
int lua_mg_GLNode_manual_register(lua_State* L);
int lua_mg_physics_register_module(lua_State* L);
int lua_mg_physics_register_manual(lua_State* L);
int lua_mg_deprecated_register_module(lua_State* L);
int lua_mg_deprecated_manual_register_module(lua_State* L);

// The optional modules that the host opens after the set-up, in its order.
int lua_mg_mgsound_open_module(lua_State* L);
int lua_mg_network_open_module(lua_State* L);
int lua_mg_mgbuilder_open_module(lua_State* L);
int lua_mg_studio_open_module(lua_State* L);
int lua_mg_ui_open_module(lua_State* L);
int lua_mg_extension_open_module(lua_State* L);
int lua_mg_spine_open_module(lua_State* L);
int lua_mg_spine_register_manual(lua_State* L);  // the hand-written part of the Spine module
int lua_mg_3d_open_module(lua_State* L);
int lua_mg_audioengine_open_module(lua_State* L);

// An opener's frame: the registrations run only when the global "_G" is a
// table; no error is raised either way and the answer is 1.
template <class Registrations>
int openWhenGlobalsExist(lua_State* L, Registrations registrations) {
    lua_getglobal(L, "_G");
    if (lua_istable(L, -1)) registrations(L);
    lua_pop(L, 1);
    return 1;
}

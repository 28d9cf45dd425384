// The 3D module's entry.
#include "scripting/auto/lua_geometry_auto.h"
#include "scripting/manual/lua_module_register.h"

// Registers only the geometry classes, passed as a callback to openWhenGlobalsExist.
int lua_mg_3d_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* state) { lua_mg_3d_register_geometry(state); });
}

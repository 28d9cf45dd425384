// The 3D module's entry: the generated registration, then the hand-written
// functions of its classes.
#include <tolua++.h>

#include "scripting/auto/lua_3d_auto.h"
#include "scripting/auto/lua_geometry_auto.h"
#include "scripting/manual/lua_module_register.h"

int lua_mg_3d_register_manual(lua_State* L) {
    if (L) lua_mg_3d_Sprite3D_manual_register(L);
    return 0;
}

int lua_mg_3d_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* state) {
        lua_mg_3d_register_module(state);
        lua_mg_3d_register_manual(state);
        lua_mg_3d_register_geometry(state);
    });
}

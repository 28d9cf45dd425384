// The Spine module's entry.
#include <tolua++.h>

#include <typeindex>

#include "scripting/auto/lua_spine_auto.h"
#include "scripting/manual/lua_module_register.h"

int lua_mg_spine_open_module(lua_State* L) {
    // The generated registration runs before the manual one, both inside the callback handed to
    // openWhenGlobalsExist.
    return openWhenGlobalsExist(L, [](lua_State* state) {
        lua_mg_spine_register_module(state);
        lua_mg_spine_register_manual(state);
    });
}

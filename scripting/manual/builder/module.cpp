// The builder module's entry.
#include <tolua++.h>

#include <typeindex>

#include "scripting/auto/lua_builder_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/lua_module_register.h"

// Once the globals exist, registers the generated builder bindings and then the hand-written
// functions, in that order.
int lua_mg_mgbuilder_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* state) {
        lua_mg_mgbuilder_register_module(state);
        lua_mg_mgbuilder_register_manual(state);
    });
}

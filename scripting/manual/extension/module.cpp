// The extension module's entry.
#include <tolua++.h>

#include "scripting/auto/lua_extension_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/lua_module_register.h"

int lua_mg_extension_open_module(lua_State* L) {
    // The module's own registration runs before the manual one, both inside the callback that
    // openWhenGlobalsExist passes the state S to.
    return openWhenGlobalsExist(L, [](lua_State* S) {
        lua_mg_extension_register_module(S);
        lua_mg_extension_register_manual(S);
    });
}

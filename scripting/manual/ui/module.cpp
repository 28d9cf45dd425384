// The ui module's entry.
#include <tolua++.h>

#include "scripting/auto/lua_ui_auto.h"
#include "scripting/manual/lua_module_register.h"

int lua_mg_ui_open_module(lua_State* L) {
    // The generated registration runs before the hand-written one, both inside the callback given
    // to openWhenGlobalsExist.
    return openWhenGlobalsExist(L, [](lua_State* S) {
        lua_mg_ui_register_module(S);
        lua_mg_ui_register_manual(S);
    });
}

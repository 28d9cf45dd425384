// The handlers group's opener: the tolua layer's tables, the Lua types of the
// schedule delegates and of the handler registry, and the global class
// ScriptHandlerMgr.
#include <tolua++.h>

#include "scripting/auto/lua_handlers_auto.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/lua_module_register.h"

int lua_mg_handlers_register_module(lua_State* L) {
    toluafix_open(L);
    tolua_usertype(L, "ScheduleHandlerDelegate");
    tolua_usertype(L, "ScriptHandlerMgr");
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    lua_mg_ScriptHandlerMgr_register(L);
    tolua_endmodule(L);
    return 1;
}

// Hand-written functions of mg.Application.
#include <tolua++.h>

#include <sys/socket.h>
#include <thread>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/support/BindingSupport.h"

// app:isIOS64bit(): false on this platform.
int lua_mg_Application_isIOS64bit(lua_State* L) {
    mgbind::self(L, "mg.Application", "lua_mg_Application_isIOS64bit");
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.Application:isIOS64bit", argc, 0);
    lua_pushboolean(L, 0);
    return 1;
}

// Hand-written functions of the core module's classes that have no file of
// their own.
#include <tolua++.h>

#include "engine/runtime/UserDefault.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/support/BindingSupport.h"

// The settings store is not reference counted: it is pushed as a plain user type.
int tolua_mg_UserDefault_getInstance(lua_State* L) {
    if (!L) return 0;
    const mgbind::FunctionText& b = mgtext::tolua_mg_UserDefault_getInstance;
    mgbind::checkClass(L, "mg.UserDefault", b.name);
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::countError(L, mgbind::kHandCount, b.label, argc, 0);
    tolua_pushusertype(L, mg::UserDefault::getInstance(), "mg.UserDefault");
    return 1;
}

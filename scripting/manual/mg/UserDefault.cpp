// Hand-written functions of the core module's classes that have no file of
// their own.
#include "engine/runtime/UserDefault.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/HandCall.h"

// The settings store is not reference counted: it is pushed as a plain user type.
int tolua_mg_UserDefault_getInstance(lua_State* L) {
    mgbind::HandCall call(L, mgtext::tolua_mg_UserDefault_getInstance);
    call.classTable();
    if (call.argc() != 0) return call.wrongCount(0);
    toluafix_push_plain_object(L, mg::UserDefault::getInstance(), "mg.UserDefault");
    return call.results(1);
}

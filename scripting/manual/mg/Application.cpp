// Hand-written functions of mg.Application.
#include <tolua++.h>

#include "engine/view/Application.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/support/HandCall.h"

// app:isIOS64bit(): false on this platform.
int lua_mg_Application_isIOS64bit(lua_State* L) {
    // The function's text feeds the call's labels; the answer itself never depends on the
    // application's state.
    mgbind::HandCall call(L, mgtext::lua_mg_Application_isIOS64bit);
    call.object<mg::Application>();
    // Any argument after the object is a wrong count.
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    // A constant false is pushed as the one result for every application.
    lua_pushboolean(L, 0);
    return call.results(1);
}

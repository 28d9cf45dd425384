// Hand-written functions of mg.Scheduler.
#include "engine/runtime/Scheduler.h"

#include <tolua++.h>

#include "engine/2d/nodes/Node.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;

// The scheduler keeps the handler and releases it when the entry goes.
int tolua_mg_Scheduler_scheduleScriptFunc(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Scheduler_scheduleScriptFunc);
    auto self = call.self<mg::Scheduler>();
    const int argc = call.argc();
    if (argc != 3) return call.wrongCount(3);
    tolua_Error error;
    // All three arguments are checked before any is read: a Lua function, a number for the
    // interval and a boolean for paused. The first failure's record goes to fail.
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error) || !tolua_isnumber(L, 3, 0, &error) ||
        !tolua_isboolean(L, 4, 0, &error))
        return call.fail(&error);
    const float interval = conv::toFloat(tolua_tonumber(L, 3, 0));
    const bool paused = tolua_toboolean(L, 4, 0) != 0;
    // The function is stored only after every check has passed, so a rejected call leaves nothing
    // stored.
    ScopedHandler stored(L, 2);
    mg::Scheduler* now = self.takeNow();
    // The scheduler is taken before the handler is kept, so keep() is the last step before
    // scheduleScriptFunc records the handler under a new entry.
    const auto handler = static_cast<unsigned int>(stored.keep());
    // The one result is the entry id that scheduleScriptFunc answers. A script passes that id to
    // unscheduleScriptEntry to end the entry.
    tolua_pushnumber(L, now->scheduleScriptFunc(handler, interval, paused));
    return call.results(1);
}

int tolua_mg_Scheduler_unscheduleScriptEntry(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Scheduler_unscheduleScriptEntry);
    auto self = call.self<mg::Scheduler>();
    const int argc = call.argc();
    if (argc != 1) return call.wrongCount(1);
    tolua_Error error;
    if (!tolua_isnumber(L, 2, 0, &error)) return call.fail(&error);
    // The number is converted by conv::toUInt32 to the 32-bit unsigned id that
    // unscheduleScriptEntry takes.
    const uint32_t entry = conv::toUInt32(tolua_tonumber(L, 2, 0));
    self([&](mg::Scheduler& s) { s.unscheduleScriptEntry(entry); });
    return call.results(0);
}

// Hand-written functions of mg.Scheduler.
#include <tolua++.h>

#include "engine/2d/nodes/Node.h"
#include "engine/runtime/Scheduler.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/manual/mg/ActionBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using actionbind::handCount;

using Binding = mgbind::FunctionText;

mg::Scheduler* scheduler(lua_State* L, const Binding& binding) {
    return static_cast<mg::Scheduler*>(mgbind::handSelf(L, "mg.Scheduler", binding.name));
}

}  // namespace

// The scheduler keeps the handler and releases it when the entry goes.
int tolua_mg_Scheduler_scheduleScriptFunc(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_mg_Scheduler_scheduleScriptFunc;
    mg::Scheduler* self = scheduler(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 3) return handCount(L, b, argc, 3);
    tolua_Error error;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error) || !tolua_isnumber(L, 3, 0, &error) ||
        !tolua_isboolean(L, 4, 0, &error))
        return mgbind::ferror(L, b.name, &error);
    const int handler = toluafix_store_function(L, 2, 0);
    const float interval = conv::toFloat(tolua_tonumber(L, 3, 0));
    const bool paused = tolua_toboolean(L, 4, 0) != 0;
    tolua_pushnumber(L, self->scheduleScriptFunc(static_cast<unsigned int>(handler), interval, paused));
    return 1;
}

int tolua_mg_Scheduler_unscheduleScriptEntry(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_mg_Scheduler_unscheduleScriptEntry;
    mg::Scheduler* self = scheduler(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return handCount(L, b, argc, 1);
    tolua_Error error;
    if (!tolua_isnumber(L, 2, 0, &error)) return mgbind::ferror(L, b.name, &error);
    self->unscheduleScriptEntry(conv::toUInt32(tolua_tonumber(L, 2, 0)));
    return 0;
}

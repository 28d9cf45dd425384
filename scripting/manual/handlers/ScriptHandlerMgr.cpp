// The global Lua class "ScriptHandlerMgr" over the process's handler
// registry. Each function checks all its arguments at once and reports a
// failed check under its Lua name; a nil registry is reported under the
// binding's name.
#include <tolua++.h>

#include "scripting/auto/lua_handlers_auto.h"
#include "scripting/auto/lua_handlers_auto_texts.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/support/HandCall.h"

namespace {

using mg::ScriptHandlerMgr;
using mgbind::HandCall;

// The registry's word in the report of a nil one, as scripts have always read it.
const char* const kRegistryWord = "scriptHanlderMgr";

ScriptHandlerMgr::HandlerType handlerTypeAt(lua_State* L, int index) {
    return static_cast<ScriptHandlerMgr::HandlerType>(conv::toInt32(tolua_tonumber(L, index, 0)));
}

}  // namespace

int tolua_Mg_ScriptHandlerMgr_instance00(lua_State* L) {
    HandCall call(L, mgtext::tolua_Mg_ScriptHandlerMgr_instance00);
    tolua_Error error;
    call.checkByLuaName(call.isClassTable(&error) && tolua_isnoobj(L, 2, &error), &error);
    tolua_pushusertype(L, ScriptHandlerMgr::getInstance(), call.text().luaType);
    return call.results(1);
}

// Answers its last argument.
int tolua_Mg_ScriptHandlerMgr_registerScriptHandler00(lua_State* L) {
    HandCall call(L, mgtext::tolua_Mg_ScriptHandlerMgr_registerScriptHandler00);
    tolua_Error error;
    call.checkByLuaName(call.isSelf(&error) && tolua_isusertype(L, 2, "mg.Ref", 0, &error) &&
                            toluafix_check_function(L, 3, "LUA_FUNCTION", 0, &error) &&
                            tolua_isnumber(L, 4, 0, &error) && tolua_isnoobj(L, 5, &error),
                        &error);
    auto self = call.existingSelfCalled<ScriptHandlerMgr>(kRegistryWord);
    // A nil object files nothing, so the function is not kept either.
    if (tolua_tousertype(L, 2, nullptr)) {
        const ScriptHandlerMgr::HandlerType type = handlerTypeAt(L, 4);
        ScopedHandler handler(L, 3);
        if (void* object = call.objectAgain<void>(2))
            self([&](ScriptHandlerMgr& registry) { registry.bindObjectHandler(object, handler.keep(), type); });
    }
    return call.results(1);
}

// Answers its last argument.
int tolua_Mg_ScriptHandlerMgr_unregisterScriptHandler00(lua_State* L) {
    HandCall call(L, mgtext::tolua_Mg_ScriptHandlerMgr_unregisterScriptHandler00);
    tolua_Error error;
    call.checkByLuaName(call.isSelf(&error) && tolua_isusertype(L, 2, "mg.Ref", 0, &error) &&
                            tolua_isnumber(L, 3, 0, &error) && tolua_isnoobj(L, 4, &error),
                        &error);
    auto self = call.existingSelfCalled<ScriptHandlerMgr>(kRegistryWord);
    void* object = tolua_tousertype(L, 2, nullptr);
    const ScriptHandlerMgr::HandlerType type = handlerTypeAt(L, 3);
    self([&](ScriptHandlerMgr& registry) { registry.unbindObjectHandler(object, type); });
    return call.results(1);
}

// Answers its last argument.
int tolua_Mg_ScriptHandlerMgr_removeObjectAllHandlers00(lua_State* L) {
    HandCall call(L, mgtext::tolua_Mg_ScriptHandlerMgr_removeObjectAllHandlers00);
    tolua_Error error;
    call.checkByLuaName(call.isSelf(&error) && tolua_isusertype(L, 2, "mg.Ref", 0, &error) &&
                            tolua_isnoobj(L, 3, &error),
                        &error);
    auto self = call.existingSelfCalled<ScriptHandlerMgr>(kRegistryWord);
    void* object = tolua_tousertype(L, 2, nullptr);
    self([&](ScriptHandlerMgr& registry) { registry.removeObjectAllHandlers(object); });
    return call.results(1);
}

// The class table, into the module table that the caller opened, with the
// functions that its declaration lists.
int lua_mg_ScriptHandlerMgr_register(lua_State* L) {
    tolua_cclass(L, "ScriptHandlerMgr", "ScriptHandlerMgr", "", nullptr);
    lua_mg_ScriptHandlerMgr_manual_register(L);
    return 1;
}

// Hand-written functions of mg.MGBAnimationManager.
#include <tolua++.h>

#include <typeindex>

#include "scripting/auto/lua_builder_auto.h"
#include "scripting/auto/lua_builder_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/manual/builder/MGBProxy.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;
using mgbuilder::MGBAnimationManager;

// (action, name): the action called at the callback keyframes of that name
// ("<channel>:<name>"); nil forgets it.
int tolua_mg_MGBAnimationManager_setCallFuncForLuaCallbackNamed(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_MGBAnimationManager_setCallFuncForLuaCallbackNamed);
    auto manager = call.self<MGBAnimationManager>();
    if (call.argc() != 2) return call.wrongCount(2);
    tolua_Error error;
    call.check(tolua_isusertype(L, 2, "mg.CallFunc", 0, &error), &error);
    call.check(tolua_isstring(L, 3, 0, &error), &error);
    const char* text = lua_tostring(L, 3);  // a number becomes text here
    const std::string name = text ? text : "";
    auto* action = static_cast<mg::CallFunc*>(tolua_tousertype(L, 2, nullptr));
    manager([&](MGBAnimationManager& m) { m.setCallFunc(action, name); });
    return call.results(0);
}

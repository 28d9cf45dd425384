// Hand-written functions of mg.MGBAnimationManager.
#include <tolua++.h>

#include <typeindex>

#include "scripting/auto/lua_builder_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/manual/builder/BuilderBindings.h"
#include "scripting/manual/builder/MGBProxy.h"
#include "scripting/support/BindingSupport.h"

namespace {

using builderbind::checkArgument;

}  // namespace

using mgbuilder::MGBAnimationManager;

// (action, name): the action called at the callback keyframes of that name
// ("<channel>:<name>"); nil forgets it.
int tolua_mg_MGBAnimationManager_setCallFuncForLuaCallbackNamed(lua_State* L) {
    const char* fn = "tolua_mg_MGBAnimationManager_setCallFuncForLuaCallbackNamed";
    auto* manager = static_cast<MGBAnimationManager*>(mgbind::handSelf(L, "mg.MGBAnimationManager", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 2)
        return mgbind::countError(L, "%s has wrong number of arguments: %d, was expecting %d\n",
                                  "mg.MGBAnimationManager:setCallFuncForLuaCallbackNamed", argc, 2);
    tolua_Error error;
    checkArgument(tolua_isusertype(L, 2, "mg.CallFunc", 0, &error), L, fn, &error);
    checkArgument(tolua_isstring(L, 3, 0, &error), L, fn, &error);
    const char* name = lua_tostring(L, 3);
    manager->setCallFunc(static_cast<mg::CallFunc*>(tolua_tousertype(L, 2, nullptr)), name ? name : "");
    return 0;
}

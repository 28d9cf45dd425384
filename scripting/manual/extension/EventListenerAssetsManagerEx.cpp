// Hand-written functions of mg.EventListenerAssetsManagerEx.
#include <tolua++.h>

#include "engine/extension/assets/AssetsManagerEx.h"
#include "engine/extension/assets/EventListenerAssetsManagerEx.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/auto/lua_extension_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/HandCall.h"

namespace {

using mg::extension::AssetsManagerEx;

using mg::extension::EventAssetsManagerEx;

using mg::extension::EventListenerAssetsManagerEx;

}  // namespace

// Static (manager, function): a listener that calls the function with each
// event of the manager; the function is released with the listener.
int lua_mg_Extension_EventListenerAssetsManagerEx_create(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_Extension_EventListenerAssetsManagerEx_create);
    // Argument 1 must be the class table, since the function is called statically.
    call.classTable();
    if (call.argc() != 2) return call.wrongCountByLuaName(mgbind::kInstance, 2);
    tolua_Error error;
    // Argument 2 must be an mg.AssetsManagerEx; call.check raises the report with the record when
    // it is not.
    call.check(tolua_isusertype(L, 2, "mg.AssetsManagerEx", 0, &error), &error);
    call.function(3);
    auto* manager = static_cast<AssetsManagerEx*>(tolua_tousertype(L, 2, nullptr));
    // A manager argument that holds a null pointer yields nil, not an error.
    if (!manager) {
        lua_pushnil(L);
        return call.results(1);
    }
    // The LuaHandlerRef is captured by value in the listener's callback, which keeps the stored
    // function's reference alive as long as the callback.
    auto handler = mg::LuaHandlerRef::create(toluafix_store_function(L, 3, 0));
    manager = call.objectAgain<AssetsManagerEx>(2);  // the store can run a finalizer
    if (!manager) {
        lua_pushnil(L);
        return call.results(1);
    }
    // Each event is pushed as mg.EventAssetsManagerEx, the single argument to the stored function,
    // on the engine's stack rather than L.
    auto* listener = EventListenerAssetsManagerEx::create(manager, [handler](EventAssetsManagerEx* event) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        stack->callHandlerWith(handler->handler(), [&](lua_State* L) {
            objectToLua<EventAssetsManagerEx>(L, "mg.EventAssetsManagerEx", event);
            return 1;
        });
    });
    // The new listener is pushed as the one result.
    objectToLua<EventListenerAssetsManagerEx>(L, "mg.EventListenerAssetsManagerEx", listener);
    return call.results(1);
}

// Hand-written functions of mg.AssetsManager.
#include <tolua++.h>

#include <new>
#include <optional>

#include "engine/extension/assets/AssetsManager.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/auto/lua_extension_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/extension/LuaAssetsManagerDelegateProtocol.h"
#include "scripting/support/HandCall.h"

namespace {

using mg::ScriptHandlerMgr;

using mg::extension::AssetsManager;

}  // namespace

// (function, index): files the function on the manager's Lua delegate (made
// on the first call, kept as the manager's user object) under 31 + index;
// indexes other than 0 to 2 file nothing.
int lua_mg_AssetsManager_setDelegate(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_AssetsManager_setDelegate);
    auto manager = call.self<AssetsManager>();
    if (call.argc() != 2) return call.wrongCount(2);
    call.function(2);
    call.number(3);
    const int index = conv::toInt32(lua_tonumber(L, 3));
    std::optional<ScopedHandler> handler;
    if (index >= 0 && index <= 2) handler.emplace(L, 2);
    // Held: the old user object may be all that holds the manager.
    AssetsManager* now = manager.takeHeld();
    auto* delegate = dynamic_cast<mg::LuaAssetsManagerDelegateProtocol*>(now->getDelegate());
    if (!delegate) {
        delegate = new (std::nothrow) mg::LuaAssetsManagerDelegateProtocol();
        if (!delegate) return call.results(0);
        now->setUserObject(delegate);
        now->setDelegate(delegate);
        delegate->release();
    }
    if (!handler) return call.results(0);
    mg::ScriptHandlerMgr::getInstance()->bindObjectHandler(
        delegate, handler->keep(), static_cast<mg::ScriptHandlerMgr::HandlerType>(31 + index));
    return call.results(0);
}

// Hand-written functions of mg.MenuItem.
#include <tolua++.h>

#include <string>

#include "engine/2d/menus/Menu.h"
#include "engine/2d/menus/MenuItemFont.h"
#include "engine/2d/menus/MenuItemImage.h"
#include "engine/2d/menus/MenuItemLabel.h"
#include "engine/2d/menus/MenuItemSprite.h"
#include "engine/2d/menus/MenuItemToggle.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/mg/MenuBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mg::ScriptHandlerMgr;
using mgbind::HandCall;

}  // namespace

// Binds the Lua function at index 2 as the item's tap handler with the manager. The item is read
// in the line-fed form, and exactly one argument is taken.
int tolua_mg_MenuItem_registerScriptTapHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_MenuItem_registerScriptTapHandler);
    auto item = call.objectLineFed<mg::MenuItem>();
    if (call.argc() != 1) return call.wrongCount(1);
    call.function(2);
    // The function is referenced only after its check. keep hands it to the manager, and a handler
    // that is never kept is let go with the scope.
    ScopedHandler handler(L, 2);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(item.takeNow(), handler.keep(),
                                                       ScriptHandlerMgr::HandlerType::MenuItemTap);
    return call.results(0);
}

// Takes the item's tap handler back from the manager; no argument is allowed.
int tolua_mg_MenuItem_unregisterScriptTapHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_MenuItem_unregisterScriptTapHandler);
    auto item = call.objectLineFed<mg::MenuItem>();
    if (call.argc() != 0) return call.wrongCount(0);
    ScriptHandlerMgr::getInstance()->unbindObjectHandler(item.takeNow(), ScriptHandlerMgr::HandlerType::MenuItemTap);
    return call.results(0);
}

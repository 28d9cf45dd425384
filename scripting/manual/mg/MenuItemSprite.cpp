// Hand-written functions of mg.MenuItemSprite.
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
#include "scripting/manual/mg/MenuBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using menubind::objectAt;
using menubind::pushNew;

}  // namespace

int tolua_mg_MenuItemSprite_create(lua_State* L) {
    mgbind::HandCall call(L, mgtext::tolua_mg_MenuItemSprite_create);
    call.classTable();
    const int argc = call.argc();
    // Two or three arguments are taken; either wrong count is reported as expecting 3.
    if (argc != 2 && argc != 3) return call.wrongCount(3);
    // Each read checks the type and fails the call on an argument that is no mg.Node; nil passes
    // as null.
    auto* normal = objectAt<mg::Node>(call, 2, "mg.Node");
    auto* selected = objectAt<mg::Node>(call, 3, "mg.Node");
    // The disabled node is read only when there is a third argument; otherwise it stays null.
    auto* disabled = argc == 3 ? objectAt<mg::Node>(call, 4, "mg.Node") : nullptr;
    // Each check can run a finalizer: the objects are taken again after the last.
    normal = call.objectAgain<mg::Node>(2);
    selected = call.objectAgain<mg::Node>(3);
    // A nil third argument leaves disabled null, so it is not taken again.
    if (disabled) disabled = call.objectAgain<mg::Node>(4);
    return pushNew(call, mg::MenuItemSprite::create(normal, selected, disabled));
}

// Hand-written functions of mg.MenuItemLabel.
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

int tolua_mg_MenuItemLabel_create(lua_State* L) {
    mgbind::HandCall call(L, mgtext::tolua_mg_MenuItemLabel_create);
    call.classTable();
    // Exactly one argument is taken; any other count gives the count report.
    if (call.argc() != 1) return call.wrongCount(1);
    // A nil argument passes tolua++'s usertype check and reaches create as null; a value that is
    // no mg.Node fails the call.
    auto* label = objectAt<mg::Node>(call, 2, "mg.Node");
    // The new item, or nil when create gives none, is the one result.
    return pushNew(call, mg::MenuItemLabel::create(label));
}

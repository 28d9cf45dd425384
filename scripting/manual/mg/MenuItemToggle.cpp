// Hand-written functions of mg.MenuItemToggle.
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

// Every argument is tested before the toggle is made; nil items are skipped.
int tolua_mg_MenuItemToggle_create(lua_State* L) {
    mgbind::HandCall call(L, mgtext::tolua_mg_MenuItemToggle_create);
    call.classTable();
    const int argc = call.argc();
    // At least one argument is needed; fewer gives the count report.
    if (argc < 1) return call.wrongCount(1);
    // This first pass only checks types, so a bad argument fails the call before any toggle
    // exists.
    for (int i = 2; i <= argc + 1; ++i) objectAt<mg::MenuItem>(call, i, "mg.MenuItem");
    mg::MenuItemToggle* toggle = mg::MenuItemToggle::create();
    // This second pass reads every argument again after all checks have run, in argument order.
    for (int i = 2; i <= argc + 1; ++i) toggle->addSubItem(static_cast<mg::MenuItem*>(tolua_tousertype(L, i, nullptr)));
    // Index 0, the first argument's item, starts selected.
    toggle->setSelectedIndex(0);
    return pushNew(call, toggle);
}

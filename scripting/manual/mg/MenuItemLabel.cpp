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
#include "scripting/support/BindingSupport.h"

namespace {

using menubind::count;
using menubind::ferrorText;
using menubind::objectAt;
using menubind::pushNew;

}  // namespace

int tolua_mg_MenuItemLabel_create(lua_State* L) {
    const std::string ferror = ferrorText("tolua_mg_MenuItemLabel_create");
    mgbind::checkClassText(L, "mg.MenuItemLabel", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return count(L, "mg.MenuItemLabel:create", argc, 1);
    auto* label = objectAt<mg::Node>(L, 2, "mg.Node", ferror);
    return pushNew(L, mg::MenuItemLabel::create(label), "mg.MenuItemLabel");
}

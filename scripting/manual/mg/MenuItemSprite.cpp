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
#include "scripting/support/BindingSupport.h"

namespace {

using menubind::count;
using menubind::ferrorText;
using menubind::objectAt;
using menubind::pushNew;

}  // namespace

int tolua_mg_MenuItemSprite_create(lua_State* L) {
    const std::string ferror = ferrorText("tolua_mg_MenuItemSprite_create");
    mgbind::checkClassText(L, "mg.MenuItemSprite", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    if (argc != 2 && argc != 3) return count(L, "mg.MenuItemSprite:create", argc, 3);
    auto* normal = objectAt<mg::Node>(L, 2, "mg.Node", ferror);
    auto* selected = objectAt<mg::Node>(L, 3, "mg.Node", ferror);
    auto* disabled = argc == 3 ? objectAt<mg::Node>(L, 4, "mg.Node", ferror) : nullptr;
    return pushNew(L, mg::MenuItemSprite::create(normal, selected, disabled), "mg.MenuItemSprite");
}

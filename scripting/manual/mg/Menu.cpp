// Hand-written functions of mg.Menu.
#include <tolua++.h>

#include <string>

#include "engine/2d/menus/Menu.h"
#include "engine/2d/menus/MenuItemFont.h"
#include "engine/2d/menus/MenuItemImage.h"
#include "engine/2d/menus/MenuItemLabel.h"
#include "engine/2d/menus/MenuItemSprite.h"
#include "engine/2d/menus/MenuItemToggle.h"
#include "engine/base/Value.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/manual/mg/MenuBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using menubind::ferrorText;
using menubind::objectAt;
using menubind::pushNew;

// The counts of alignItemsInRows and alignItemsInColumns as values.
template <class Align>
int alignItems(lua_State* L, const char* name, const char* fn, const std::string& ferror, Align align) {
    const std::string empty = std::string("invalid 'self' in function '") + fn + "'\n";
    auto* menu = static_cast<mg::Menu*>(mgbind::selfText(L, "mg.Menu", ferror.c_str(), empty.c_str()));
    const int argc = lua_gettop(L) - 1;
    if (argc < 1)
        return luaL_error(L, "'%s' has wrong number of arguments in tolua_mg_Menu_%s: %d, was expecting %d\n", name,
                          name, argc, 1);
    mg::ValueVector values;
    if (valueVectorFromLuaArgs(L, argc, &values)) align(menu, values);
    return 0;
}

}  // namespace

int tolua_mg_Menu_create(lua_State* L) {
    const std::string ferror = ferrorText("tolua_mg_Menu_create", true);
    mgbind::checkClassText(L, "mg.Menu", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    if (argc == 0) return pushNew(L, mg::Menu::create(), "mg.Menu");
    mg::Vector<mg::MenuItem*> items;
    for (int i = 2; i <= argc + 1; ++i)
        if (auto* item = objectAt<mg::MenuItem>(L, i, "mg.MenuItem", ferror)) items.pushBack(item);
    return pushNew(L, mg::Menu::createWithArray(items), "mg.Menu");
}

int tolua_mg_Menu_alignItemsInRows(lua_State* L) {
    return alignItems(L, "alignItemsInRows", "lua_mg_Menu_alignItemsInRows", ferrorText("alignItemsInRows", true),
                      [](mg::Menu* menu, const mg::ValueVector& v) { menu->alignItemsInRowsWithArray(v); });
}

int tolua_mg_Menu_alignItemsInColumns(lua_State* L) {
    return alignItems(L, "alignItemsInColumns", "tolua_mg_Menu_alignItemsInColumns",
                      ferrorText("tolua_mg_Menu_alignItemsInColumns", true),
                      [](mg::Menu* menu, const mg::ValueVector& v) { menu->alignItemsInColumnsWithArray(v); });
}

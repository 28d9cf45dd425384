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
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;
using menubind::objectAt;
using menubind::pushNew;

// The counts of alignItemsInRows and alignItemsInColumns as values; the
// "#ferror" report names ferrorName.
template <class Align>
int alignItems(const HandCall& call, const char* ferrorName, Align align) {
    auto menu = call.selfLineFed<mg::Menu>(ferrorName);
    const int argc = call.argc();
    // Fewer than one count is refused with a report that names luaName twice, not the ferror name.
    if (argc < 1)
        return luaL_error(call.state(), "'%s' has wrong number of arguments in tolua_mg_Menu_%s: %d, was expecting %d\n",
                          call.luaName(), call.luaName(), argc, 1);
    mg::ValueVector values;
    // When the arguments do not convert to values, nothing is aligned and the call still returns
    // no results.
    if (valueVectorFromLuaArgs(call.state(), argc, &values)) menu([&](mg::Menu& m) { align(m, values); });
    return call.results(0);
}

}  // namespace

// No argument gives an empty menu. Otherwise every argument becomes an item, with nil ones
// skipped, and one that is no mg.MenuItem fails the call in the line-fed form.
int tolua_mg_Menu_create(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Menu_create);
    call.classTableLineFed();
    const int argc = call.argc();
    if (argc == 0) return pushNew(call, mg::Menu::create());
    mg::Vector<mg::MenuItem*> items;
    // Index 1 is the class table, so the arguments run from 2 to argc + 1.
    for (int i = 2; i <= argc + 1; ++i)
        if (auto* item = objectAt<mg::MenuItem>(call, i, "mg.MenuItem", true)) items.pushBack(item);
    // createWithArray gets only the non-nil items; when all are nil it gets an empty vector.
    return pushNew(call, mg::Menu::createWithArray(items));
}

int tolua_mg_Menu_alignItemsInRows(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Menu_alignItemsInRows);
    // Rows reports under luaName, while columns reports under name.
    return alignItems(call, call.luaName(),
                      [](mg::Menu& menu, const mg::ValueVector& v) { menu.alignItemsInRowsWithArray(v); });
}

int tolua_mg_Menu_alignItemsInColumns(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Menu_alignItemsInColumns);
    return alignItems(call, call.name(),
                      [](mg::Menu& menu, const mg::ValueVector& v) { menu.alignItemsInColumnsWithArray(v); });
}

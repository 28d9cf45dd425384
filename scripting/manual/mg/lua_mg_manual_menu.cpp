// Hand-written functions of the menus: the items' tap handlers, the item and
// menu factories that take file names, nodes or lists of items, and the
// menu layouts from lists of counts.
#include <tolua++.h>

#include <string>

#include "engine/2d/Menu.h"
#include "engine/2d/MenuItemFont.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/2d/MenuItemLabel.h"
#include "engine/2d/MenuItemSprite.h"
#include "engine/2d/MenuItemToggle.h"
#include "engine/base/Value.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/support/BindingSupport.h"

namespace {

using mg::ScriptHandlerMgr;

// Builds the "#ferror" message for a binding name. For example, ferrorText("f", true) gives
// "#ferror in function 'f'.\n", and without lineFeed the newline is left off.
std::string ferrorText(const char* fn, bool lineFeed = false) {
    return std::string("#ferror in function '") + fn + "'." + (lineFeed ? "\n" : "");
}

// Every wrong-count report in this file goes through mgbind::countError with the kHandCount
// format.
int count(lua_State* L, const char* label, int argc, int expected) {
    return mgbind::countError(L, mgbind::kHandCount, label, argc, expected);
}

// Always leaves exactly one value on the stack. A null object becomes nil; otherwise the object is
// pushed under its _ID and _luaID as luaType.
template <class T>
int pushNew(lua_State* L, T* object, const char* luaType) {
    if (!object) {
        lua_pushnil(L);
        return 1;
    }
    toluafix_push_object(L, static_cast<int>(object->_ID), &object->_luaID, object, luaType);
    return 1;
}

// Argument index as a node of luaType (nil gives none); "#ferror" otherwise.
template <class T>
T* objectAt(lua_State* L, int index, const char* luaType, const std::string& ferror) {
    tolua_Error error;
    // A value that is neither nil nor a luaType raises through tolua_error with the given ferror
    // text. Nil passes, and tolua_tousertype then gives nullptr.
    if (!tolua_isusertype(L, index, luaType, 0, &error)) tolua_error(L, ferror.c_str(), &error);
    return static_cast<T*>(tolua_tousertype(L, index, nullptr));
}

mg::MenuItem* menuItem(lua_State* L, const char* fn) {
    const std::string empty = std::string("invalid 'cobj' in function '") + fn + "'\n";
    // Resolves the mg.MenuItem self. The "#ferror" text covers a wrong self type and the invalid
    // 'cobj' text covers an empty one.
    return static_cast<mg::MenuItem*>(mgbind::selfText(L, "mg.MenuItem", ferrorText(fn).c_str(), empty.c_str()));
}

// The counts of alignItemsInRows and alignItemsInColumns as values.
template <class Align>
int alignItems(lua_State* L, const char* name, const char* fn, const std::string& ferror, Align align) {
    const std::string empty = std::string("invalid 'self' in function '") + fn + "'\n";
    auto* menu = static_cast<mg::Menu*>(mgbind::selfText(L, "mg.Menu", ferror.c_str(), empty.c_str()));
    // argc leaves out the menu itself. For example, menu:alignItemsInRows(3, 2) gives argc 2 and
    // values {3, 2}.
    const int argc = lua_gettop(L) - 1;
    if (argc < 1)
        return luaL_error(L, "'%s' has wrong number of arguments in tolua_mg_Menu_%s: %d, was expecting %d\n", name,
                          name, argc, 1);
    mg::ValueVector values;
    // align runs only when every count converts. Either way the function returns no results.
    if (valueVectorFromLuaArgs(L, argc, &values)) align(menu, values);
    return 0;
}

}  // namespace

int tolua_mg_MenuItem_registerScriptTapHandler(lua_State* L) {
    // Every binding in this file returns 0 on a null state before touching the stack.
    if (!L) return 0;
    const char* fn = "tolua_mg_MenuItem_registerScriptTapHandler";
    mg::MenuItem* item = menuItem(L, fn);
    const int argc = lua_gettop(L) - 1;
    // Takes exactly one function. Argument 2 is type-checked by checkFunction before it is stored.
    if (argc != 1) return count(L, "mg.MenuItem:registerScriptTapHandler", argc, 1);
    mgbind::checkFunction(L, 2, fn);
    // The stored function's id is bound to this item under MenuItemTap through ScriptHandlerMgr.
    ScriptHandlerMgr::getInstance()->bindObjectHandler(item, toluafix_store_function(L, 2, 0),
                                                       ScriptHandlerMgr::HandlerType::MenuItemTap);
    return 0;
}

int tolua_mg_MenuItem_unregisterScriptTapHandler(lua_State* L) {
    if (!L) return 0;
    mg::MenuItem* item = menuItem(L, "tolua_mg_MenuItem_unregisterScriptTapHandler");
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return count(L, "mg.MenuItem:unregisterScriptTapHandler", argc, 0);
    // Takes no arguments and drops the MenuItemTap handler bound to this item.
    ScriptHandlerMgr::getInstance()->unbindObjectHandler(item, ScriptHandlerMgr::HandlerType::MenuItemTap);
    return 0;
}

// No argument, two image names, or three; two that are not both strings end
// in the count report.
int tolua_mg_MenuItemImage_create(lua_State* L) {
    if (!L) return 0;
    const std::string ferror = ferrorText("tolua_mg_MenuItemImage_create", true);
    mgbind::checkClassText(L, "mg.MenuItemImage", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    tolua_Error error;
    // With no arguments, the result is MenuItemImage::create() with no images.
    if (argc == 0) return pushNew(L, mg::MenuItemImage::create(), "mg.MenuItemImage");
    if (argc == 2 && tolua_isstring(L, 2, 0, &error) && tolua_isstring(L, 3, 0, &error))
        return pushNew(L, mg::MenuItemImage::create(tolua_tocppstring(L, 2, ""), tolua_tocppstring(L, 3, "")),
                       "mg.MenuItemImage");
    if (argc == 3) {
        // Each of arguments 2 to 4 must be a string. The first one that is not raises the
        // "#ferror" report.
        for (int i = 2; i <= 4; ++i)
            if (!tolua_isstring(L, i, 0, &error)) tolua_error(L, ferror.c_str(), &error);
        return pushNew(L,
                       mg::MenuItemImage::create(tolua_tocppstring(L, 2, ""), tolua_tocppstring(L, 3, ""),
                                                 tolua_tocppstring(L, 4, "")),
                       "mg.MenuItemImage");
    }
    // The report always says 0 arguments were expected, even though the 2 and 3 argument forms are
    // also valid.
    return count(L, "mg.MenuItemImage:create", argc, 0);
}

int tolua_mg_MenuItemLabel_create(lua_State* L) {
    if (!L) return 0;
    const std::string ferror = ferrorText("tolua_mg_MenuItemLabel_create");
    mgbind::checkClassText(L, "mg.MenuItemLabel", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    // Takes exactly one node. Nil passes objectAt, so MenuItemLabel::create then receives nullptr.
    if (argc != 1) return count(L, "mg.MenuItemLabel:create", argc, 1);
    auto* label = objectAt<mg::Node>(L, 2, "mg.Node", ferror);
    return pushNew(L, mg::MenuItemLabel::create(label), "mg.MenuItemLabel");
}

int tolua_mg_MenuItemFont_create(lua_State* L) {
    if (!L) return 0;
    const std::string ferror = ferrorText("tolua_mg_MenuItemFont_create");
    mgbind::checkClassText(L, "mg.MenuItemFont", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return count(L, "mg.MenuItemFont:create", argc, 1);
    tolua_Error error;
    // A non-string raises the "#ferror" report before any item is made.
    if (!tolua_isstring(L, 2, 0, &error)) tolua_error(L, ferror.c_str(), &error);
    return pushNew(L, mg::MenuItemFont::create(tolua_tocppstring(L, 2, "")), "mg.MenuItemFont");
}

int tolua_mg_MenuItemSprite_create(lua_State* L) {
    if (!L) return 0;
    const std::string ferror = ferrorText("tolua_mg_MenuItemSprite_create");
    mgbind::checkClassText(L, "mg.MenuItemSprite", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    // Accepts 2 or 3 nodes, although the report names 3 as expected. With 2 nodes the disabled
    // image is nullptr.
    if (argc != 2 && argc != 3) return count(L, "mg.MenuItemSprite:create", argc, 3);
    auto* normal = objectAt<mg::Node>(L, 2, "mg.Node", ferror);
    auto* selected = objectAt<mg::Node>(L, 3, "mg.Node", ferror);
    auto* disabled = argc == 3 ? objectAt<mg::Node>(L, 4, "mg.Node", ferror) : nullptr;
    return pushNew(L, mg::MenuItemSprite::create(normal, selected, disabled), "mg.MenuItemSprite");
}

// Every argument is tested before the toggle is made; nil items are skipped.
int tolua_mg_MenuItemToggle_create(lua_State* L) {
    if (!L) return 0;
    const std::string ferror = ferrorText("tolua_mg_MenuItemToggle_create");
    mgbind::checkClassText(L, "mg.MenuItemToggle", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    if (argc < 1) return count(L, "mg.MenuItemToggle:create", argc, 1);
    // This first pass only tests the arguments, so a bad one raises before any toggle is created.
    for (int i = 2; i <= argc + 1; ++i) objectAt<mg::MenuItem>(L, i, "mg.MenuItem", ferror);
    mg::MenuItemToggle* toggle = mg::MenuItemToggle::create();
    for (int i = 2; i <= argc + 1; ++i) toggle->addSubItem(static_cast<mg::MenuItem*>(tolua_tousertype(L, i, nullptr)));
    // After all sub-items are added, the first one starts out selected.
    toggle->setSelectedIndex(0);
    return pushNew(L, toggle, "mg.MenuItemToggle");
}

int tolua_mg_Menu_create(lua_State* L) {
    if (!L) return 0;
    const std::string ferror = ferrorText("tolua_mg_Menu_create", true);
    mgbind::checkClassText(L, "mg.Menu", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    // With no arguments, the result is an empty menu from Menu::create().
    if (argc == 0) return pushNew(L, mg::Menu::create(), "mg.Menu");
    mg::Vector<mg::MenuItem*> items;
    for (int i = 2; i <= argc + 1; ++i)
        if (auto* item = objectAt<mg::MenuItem>(L, i, "mg.MenuItem", ferror)) items.pushBack(item);
    return pushNew(L, mg::Menu::createWithArray(items), "mg.Menu");
}

int tolua_mg_Menu_alignItemsInRows(lua_State* L) {
    if (!L) return 0;
    // The "#ferror" text for rows carries only the method name, unlike the columns binding, which
    // passes its full binding name.
    return alignItems(L, "alignItemsInRows", "lua_mg_Menu_alignItemsInRows", ferrorText("alignItemsInRows", true),
                      [](mg::Menu* menu, const mg::ValueVector& v) { menu->alignItemsInRowsWithArray(v); });
}

int tolua_mg_Menu_alignItemsInColumns(lua_State* L) {
    if (!L) return 0;
    return alignItems(L, "alignItemsInColumns", "tolua_mg_Menu_alignItemsInColumns",
                      ferrorText("tolua_mg_Menu_alignItemsInColumns", true),
                      [](mg::Menu* menu, const mg::ValueVector& v) { menu->alignItemsInColumnsWithArray(v); });
}

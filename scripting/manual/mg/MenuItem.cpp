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
#include "scripting/manual/mg/MenuBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using menubind::count;
using menubind::ferrorText;

using mg::ScriptHandlerMgr;

mg::MenuItem* menuItem(lua_State* L, const char* fn) {
    const std::string empty = std::string("invalid 'cobj' in function '") + fn + "'\n";
    return static_cast<mg::MenuItem*>(mgbind::selfText(L, "mg.MenuItem", ferrorText(fn).c_str(), empty.c_str()));
}

}  // namespace

int tolua_mg_MenuItem_registerScriptTapHandler(lua_State* L) {
    const char* fn = "tolua_mg_MenuItem_registerScriptTapHandler";
    mg::MenuItem* item = menuItem(L, fn);
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return count(L, "mg.MenuItem:registerScriptTapHandler", argc, 1);
    mgbind::checkFunction(L, 2, fn);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(item, toluafix_store_function(L, 2, 0),
                                                       ScriptHandlerMgr::HandlerType::MenuItemTap);
    return 0;
}

int tolua_mg_MenuItem_unregisterScriptTapHandler(lua_State* L) {
    mg::MenuItem* item = menuItem(L, "tolua_mg_MenuItem_unregisterScriptTapHandler");
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return count(L, "mg.MenuItem:unregisterScriptTapHandler", argc, 0);
    ScriptHandlerMgr::getInstance()->unbindObjectHandler(item, ScriptHandlerMgr::HandlerType::MenuItemTap);
    return 0;
}

// Hand-written functions of mg.MenuItemFont.
#include <tolua++.h>

#include <string>

#include "engine/2d/menus/MenuItemFont.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/manual/mg/MenuBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using menubind::count;
using menubind::ferrorText;
using menubind::pushNew;

}  // namespace

int tolua_mg_MenuItemFont_create(lua_State* L) {
    const std::string ferror = ferrorText("tolua_mg_MenuItemFont_create");
    mgbind::checkClassText(L, "mg.MenuItemFont", ferror.c_str());
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return count(L, "mg.MenuItemFont:create", argc, 1);
    tolua_Error error;
    if (!tolua_isstring(L, 2, 0, &error)) tolua_error(L, ferror.c_str(), &error);
    return pushNew(L, mg::MenuItemFont::create(tolua_tocppstring(L, 2, "")), "mg.MenuItemFont");
}

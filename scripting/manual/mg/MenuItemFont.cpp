// Hand-written functions of mg.MenuItemFont.
#include <tolua++.h>

#include <string>

#include "engine/2d/menus/MenuItemFont.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/manual/mg/MenuBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using menubind::pushNew;

}  // namespace

// Takes exactly one argument, which is checked as a string before the item is made and read with
// tolua_tocppstring from index 2. A create that gives no item pushes nil.
int tolua_mg_MenuItemFont_create(lua_State* L) {
    mgbind::HandCall call(L, mgtext::tolua_mg_MenuItemFont_create);
    call.classTable();
    if (call.argc() != 1) return call.wrongCount(1);
    tolua_Error error;
    call.check(tolua_isstring(L, 2, 0, &error), &error);
    return pushNew(call, mg::MenuItemFont::create(tolua_tocppstring(L, 2, "")));
}

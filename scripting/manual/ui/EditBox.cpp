// Hand-written functions of mgui.EditBox.
#include <tolua++.h>

#include <cstdio>
#include <string>

#include "engine/ui/EditBox.h"
#include "scripting/auto/lua_ui_auto.h"
#include "scripting/manual/ui/WidgetBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using widgetbind::raiseCheckFailure;

// ---------------------------------------------------------------- edit box handler


// The checks of the edit box's handler functions: argument 1 a live edit
// box, with exactly expected arguments after it. Answers the box, or null
// after a tolua++ report; a wrong count raises a Lua error.
mg::ui::EditBox* checkedEditBox(lua_State* L, const char* name, int expected) {
    char binding[96];
    std::snprintf(binding, sizeof binding, "tolua_mg_EditBox_%s", name);
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "mgui.EditBox", 0, &error)) {
        raiseCheckFailure(L, binding, &error);
        return nullptr;
    }
    auto* box = static_cast<mg::ui::EditBox*>(tolua_tousertype(L, 1, nullptr));
    if (!box) {
        char message[160];
        std::snprintf(message, sizeof message, "invalid 'self' in function '%s'\n", binding);
        tolua_error(L, message, nullptr);
        return nullptr;
    }
    const int argc = lua_gettop(L) - 1;
    if (argc != expected)
        luaL_error(L, "%s function of EditBox  has wrong number of arguments: %d, was expecting %d\n",
                   (std::string("mgui.EditBox:") + name).c_str(), argc, expected);
    return box;
}

}  // namespace

// editBox:registerScriptEditBoxHandler(f): f(event name, box) for the box's
// events; the box releases the function it held. No result.
int tolua_mg_EditBox_registerScriptEditBoxHandler(lua_State* L) {
    mg::ui::EditBox* box = checkedEditBox(L, "registerScriptEditBoxHandler", 1);
    if (!box) return 0;
    tolua_Error error;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error))
        return raiseCheckFailure(L, "tolua_mg_EditBox_registerScriptEditBoxHandler", &error);
    box->registerScriptEditBoxHandler(toluafix_store_function(L, 2, 0));
    return 0;
}

// editBox:unregisterScriptEditBoxHandler(): the box releases its function. No result.
int tolua_mg_EditBox_unregisterScriptEditBoxHandler(lua_State* L) {
    if (mg::ui::EditBox* box = checkedEditBox(L, "unregisterScriptEditBoxHandler", 0))
        box->unregisterScriptEditBoxHandler();
    return 0;
}

// The ui module's entry and its hand-written functions, which the class
// declarations list and lua_mg_ui_register_manual sets.
#include <tolua++.h>

#include <cstdio>

#include "engine/ui/LayoutParameter.h"
#include "scripting/auto/lua_ui_auto.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/support/BindingSupport.h"

namespace {

// Raises tolua++'s report of a failed argument check, "#ferror in function '<name>'.".
int raiseCheckFailure(lua_State* L, const char* name, tolua_Error* error) {
    char message[160];
    std::snprintf(message, sizeof message, "#ferror in function '%s'.", name);
    tolua_error(L, message, error);
    return 0;
}

// A hand-written function of a ui class: the class's Lua type and bare name,
// and the function's Lua name.
struct HandWritten {
    const char* luaType;
    const char* className;
    const char* name;
};

// The checks every hand-written ui function starts with: argument 1 an object
// of the class or a derived one ("#ferror in function '<name>'."), whose
// engine object still exists ("invalid 'self' in function
// 'lua_mg_<Class>_<name>'\n"), followed by exactly expected arguments
// ("'<name>' function of <Class> has wrong number of arguments: ..."). Answers
// the engine object; every failure raises a Lua error.
void* checkedSelf(lua_State* L, const HandWritten& f, int expected) {
    tolua_Error error;
    if (!tolua_isusertype(L, 1, f.luaType, 0, &error)) raiseCheckFailure(L, f.name, &error);
    void* self = tolua_tousertype(L, 1, nullptr);
    if (!self) {
        char message[160];
        std::snprintf(message, sizeof message, "invalid 'self' in function 'lua_mg_%s_%s'\n", f.className, f.name);
        tolua_error(L, message, nullptr);
    }
    const int argc = lua_gettop(L) - 1;
    if (argc != expected)
        luaL_error(L, "'%s' function of %s has wrong number of arguments: %d, was expecting %d\n", f.name,
                   f.className, argc, expected);
    return self;
}

const char* const kMarginKeys[] = {"left", "top", "right", "bottom"};

}  // namespace

// ---------------------------------------------------------------- layout parameters

// parameter:setMargin({left =, top =, right =, bottom =}); an absent or
// non-numeric key reads 0. No result.
int lua_mg_LayoutParameter_setMargin(lua_State* L) {
    if (!L) return 0;
    const HandWritten f{"mgui.LayoutParameter", "LayoutParameter", "setMargin"};
    auto* parameter = static_cast<mg::ui::LayoutParameter*>(checkedSelf(L, f, 1));
    tolua_Error error;
    if (!tolua_istable(L, 2, 0, &error)) return raiseCheckFailure(L, f.name, &error);
    float values[4];
    for (int i = 0; i < 4; ++i) {
        lua_pushstring(L, kMarginKeys[i]);
        lua_gettable(L, 2);
        values[i] = lua_isnil(L, -1) ? 0.0f : static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    parameter->setMargin(mg::ui::Margin(values[0], values[1], values[2], values[3]));
    return 0;
}

// parameter:getMargin(): a new table with the four sides.
int lua_mg_LayoutParameter_getMargin(lua_State* L) {
    if (!L) return 0;
    const HandWritten f{"mgui.LayoutParameter", "LayoutParameter", "getMargin"};
    const mg::ui::Margin margin = static_cast<mg::ui::LayoutParameter*>(checkedSelf(L, f, 0))->getMargin();
    const float values[4] = {margin.left, margin.top, margin.right, margin.bottom};
    lua_createtable(L, 0, 4);
    for (int i = 0; i < 4; ++i) {
        lua_pushstring(L, kMarginKeys[i]);
        lua_pushnumber(L, values[i]);
        lua_rawset(L, -3);
    }
    return 1;
}

int lua_mg_ui_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* S) {
        lua_mg_ui_register_module(S);
        lua_mg_ui_register_manual(S);
    });
}

// Hand-written functions of mgui.LayoutParameter.
#include "engine/ui/LayoutParameter.h"

#include <tolua++.h>

#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/manual/ui/WidgetBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using mgbind::HandCall;
using widgetbind::uiSelf;

const char* const kMarginKeys[] = {"left", "top", "right", "bottom"};

}  // namespace

// ---------------------------------------------------------------- layout parameters

// parameter:setMargin({left =, top =, right =, bottom =}); an absent or
// non-numeric key reads 0. No result.
int lua_mg_LayoutParameter_setMargin(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_LayoutParameter_setMargin);
    auto self = uiSelf<mg::ui::LayoutParameter>(call, 1);
    tolua_Error error;
    call.checkByLuaName(tolua_istable(L, 2, 0, &error), &error);
    float values[4];
    for (int i = 0; i < 4; ++i) {
        lua_pushstring(L, kMarginKeys[i]);
        lua_gettable(L, 2);
        values[i] = lua_isnil(L, -1) ? 0.0f : static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    // Taken after the reads: a metamethod of the table may have let it go.
    const mg::ui::Margin margin(values[0], values[1], values[2], values[3]);
    self([&](mg::ui::LayoutParameter& p) { p.setMargin(margin); });
    return call.results(0);
}

// parameter:getMargin(): a new table with the four sides.
int lua_mg_LayoutParameter_getMargin(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_LayoutParameter_getMargin);
    const mg::ui::Margin margin =
        uiSelf<mg::ui::LayoutParameter>(call, 0)([](mg::ui::LayoutParameter& p) { return p.getMargin(); });
    const float values[4] = {margin.left, margin.top, margin.right, margin.bottom};
    lua_createtable(L, 0, 4);
    for (int i = 0; i < 4; ++i) {
        lua_pushstring(L, kMarginKeys[i]);
        lua_pushnumber(L, values[i]);
        lua_rawset(L, -3);
    }
    return call.results(1);
}

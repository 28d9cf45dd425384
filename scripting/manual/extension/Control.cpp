// Hand-written functions of mg.Control.
#include <tolua++.h>

#include "engine/extension/Control.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/extension/Control.h"
#include "scripting/support/BindingSupport.h"

namespace {

using mg::ScriptHandlerMgr;

using mg::extension::Control;

// The event bits a control files handlers under: 0 to 8.
constexpr int kControlEventBits = 9;

// The hand-written control functions start alike: argument 1 a live control,
// exactly expected arguments after it (the count report in the function's
// own format), then a number at index maskIndex, the event mask truncated
// toward zero. Every failure raises a Lua error.
Control* checkedControl(lua_State* L, const char* fn, const char* countFormat, const char* label, int expected) {
    auto* control = static_cast<Control*>(mgbind::handSelf(L, "mg.Control", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != expected) mgbind::countError(L, countFormat, label, argc, expected);
    return control;
}

int maskAt(lua_State* L, int index, const char* fn) {
    tolua_Error error;
    if (!tolua_isnumber(L, index, 0, &error)) mgbind::ferror(L, fn, &error);
    return conv::toInt32(tolua_tonumber(L, index, 0));
}

ScriptHandlerMgr::HandlerType controlKind(int bit) {
    return static_cast<ScriptHandlerMgr::HandlerType>(static_cast<int>(ScriptHandlerMgr::HandlerType::ControlEvent) + bit);
}

}  // namespace

// control:registerControlEventHandler(f, mask): f(control, mask) for the
// events of each of the nine low bits of the mask. Each bit's kind gets an id
// of its own, so unregistering one kind leaves the others working.
int tolua_mg_Control_registerControlEventHandler(lua_State* L) {
    const char* fn = "tolua_mg_Control_registerControlEventHandler";
    Control* control = checkedControl(L, fn, "%s function of Control has wrong number of arguments: %d, was expecting %d\n",
                                      "mg.Control:registerControlEventHandler", 2);
    mgbind::checkFunction(L, 2, fn);
    const int mask = maskAt(L, 3, fn);
    bindControlEventHandlers(L, 2, control, mask);
    return 0;
}

// control:unregisterControlEventHandler(mask): drops the handler of every
// set bit of the nine.
int tolua_mg_control_unregisterControlEventHandler(lua_State* L) {
    const char* fn = "tolua_mg_control_unregisterControlEventHandler";
    Control* control = checkedControl(L, fn, "%s function of Control  has wrong number of arguments: %d, was expecting %d\n",
                                      "mg.Control:unregisterControlEventHandler", 1);
    const int mask = maskAt(L, 2, fn);
    for (int bit = 0; bit < kControlEventBits; ++bit)
        if (mask & (1 << bit)) ScriptHandlerMgr::getInstance()->unbindObjectHandler(control, controlKind(bit));
    return 0;
}

void bindControlEventHandlers(lua_State* L, int functionIndex, Control* control, int mask) {
    for (int bit = 0; bit < kControlEventBits; ++bit)
        if (mask & (1 << bit))
            ScriptHandlerMgr::getInstance()->bindObjectHandler(control, toluafix_store_function(L, functionIndex, 0),
                                                               controlKind(bit));
}

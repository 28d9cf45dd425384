// Hand-written functions of mg.Control.
#include <tolua++.h>

#include "engine/extension/Control.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/auto/lua_extension_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/extension/Control.h"
#include "scripting/support/HandCall.h"

namespace {

using mg::ScriptHandlerMgr;
using mgbind::HandCall;

using mg::extension::Control;

// The event bits a control files handlers under: 0 to 8.
constexpr int kControlEventBits = 9;

// The event mask at index, truncated toward zero.
int maskAt(const HandCall& call, int index) { return conv::toInt32(call.number(index)); }

ScriptHandlerMgr::HandlerType controlKind(int bit) {
    return static_cast<ScriptHandlerMgr::HandlerType>(static_cast<int>(ScriptHandlerMgr::HandlerType::ControlEvent) + bit);
}

}  // namespace

// control:registerControlEventHandler(f, mask): f(control, mask) for the
// events of each of the nine low bits of the mask. Each bit's kind gets an id
// of its own, so unregistering one kind leaves the others working.
int tolua_mg_Control_registerControlEventHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Control_registerControlEventHandler);
    auto control = call.self<Control>();
    if (call.argc() != 2)
        return call.wrongCount("%s function of Control has wrong number of arguments: %d, was expecting %d\n", 2);
    call.function(2);
    ControlEventHandlers handlers(L, 2, maskAt(call, 3));
    handlers.file(control.takeNow());
    return call.results(0);
}

// control:unregisterControlEventHandler(mask): drops the handler of every
// set bit of the nine.
int tolua_mg_control_unregisterControlEventHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_control_unregisterControlEventHandler);
    auto control = call.self<Control>();
    if (call.argc() != 1)
        return call.wrongCount("%s function of Control  has wrong number of arguments: %d, was expecting %d\n", 1);
    const int mask = maskAt(call, 2);
    Control* now = control.takeNow();
    for (int bit = 0; bit < kControlEventBits; ++bit)
        if (mask & (1 << bit)) ScriptHandlerMgr::getInstance()->unbindObjectHandler(now, controlKind(bit));
    return call.results(0);
}

ControlEventHandlers::ControlEventHandlers(lua_State* L, int functionIndex, int mask) {
    for (int bit = 0; bit < kBits; ++bit)
        if (mask & (1 << bit)) _handlers[bit].emplace(L, functionIndex);
}

void ControlEventHandlers::file(Control* control) {
    for (int bit = 0; bit < kBits; ++bit)
        if (_handlers[bit])
            ScriptHandlerMgr::getInstance()->bindObjectHandler(control, _handlers[bit]->keep(), controlKind(bit));
}

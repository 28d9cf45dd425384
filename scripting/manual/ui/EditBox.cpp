// Hand-written functions of mgui.EditBox.
#include "engine/ui/EditBox.h"

#include <tolua++.h>

#include <cstdio>
#include <string>

#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;

namespace {

constexpr const char* kEditBoxCount = "%s function of EditBox  has wrong number of arguments: %d, was expecting %d\n";

}  // namespace

// editBox:registerScriptEditBoxHandler(f): f(event name, box) for the box's
// events; the box releases the function it held. No result.
int tolua_mg_EditBox_registerScriptEditBoxHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_EditBox_registerScriptEditBoxHandler);
    auto box = call.self<mg::ui::EditBox>();
    if (call.argc() != 1) return call.wrongCount(kEditBoxCount, 1);
    call.function(2);
    ScopedHandler handler(L, 2);
    box([&](mg::ui::EditBox& b) { b.registerScriptEditBoxHandler(handler.keep()); });
    return call.results(0);
}

// editBox:unregisterScriptEditBoxHandler(): the box releases its function. No result.
int tolua_mg_EditBox_unregisterScriptEditBoxHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_EditBox_unregisterScriptEditBoxHandler);
    auto box = call.self<mg::ui::EditBox>();
    if (call.argc() != 0) return call.wrongCount(kEditBoxCount, 0);
    box([](mg::ui::EditBox& b) { b.unregisterScriptEditBoxHandler(); });
    return call.results(0);
}

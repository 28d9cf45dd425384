// Hand-written functions of mg.EventListenerFocus.
#include <tolua++.h>

#include "engine/base/ScriptSupport.h"
#include "engine/ui/EventListenerFocus.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/core/FiledHandler.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/ui/WidgetBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using widgetbind::engineStack;

using mg::ScriptHandlerMgr;
using mgbind::HandCall;

// Calls the handler with the widget that lost the focus and the one that got
// it, pushed on the engine's Lua state of the moment, while the handler is
// filed under the listener.
mg::EventListenerFocus::FocusCallback focusCallback(mg::EventListenerFocus* listener, int handler) {
    return [filed = mg::FiledHandler(listener, handler)](mg::ui::Widget* lost, mg::ui::Widget* gained) {
        const int current = filed.current();
        if (!current) return;
        mg::LuaStack* stack = engineStack();
        stack->callHandlerWith(current, [&](lua_State* L) {
            objectToLua<mg::ui::Widget>(L, "mgui.Widget", lost);
            objectToLua<mg::ui::Widget>(L, "mgui.Widget", gained);
            return 2;
        });
    };
}

}  // namespace

// ---------------------------------------------------------------- focus listener

// mg.EventListenerFocus:create(): a listener with no function.
int tolua_mg_EventListenerFocus_create(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_EventListenerFocus_create);
    call.classTable();
    if (call.argc() != 0) return call.wrongCount(0);
    mg::EventListenerFocus* listener = mg::EventListenerFocus::create();
    if (!listener) return call.results(0);
    objectToLua<mg::EventListenerFocus>(L, "mg.EventListenerFocus", listener);
    return call.results(1);
}

// listener:registerScriptHandler(f): f(lost, gained) on each focus change; the
// listener's earlier function is released. No result.
int tolua_mg_EventListenerFocus_registerScriptHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_EventListenerFocus_registerScriptHandler);
    auto listener = call.self<mg::EventListenerFocus>();
    if (call.argc() != 1) return call.wrongCount(1);
    call.function(2);
    ScopedHandler stored(L, 2);
    mg::EventListenerFocus* now = listener.takeNow();
    const int handler = stored.keep();
    ScriptHandlerMgr::getInstance()->bindObjectHandler(now, handler, ScriptHandlerMgr::HandlerType::FocusChanged);
    now->onFocusChanged = focusCallback(now, handler);
    return call.results(0);
}

// listener:clone(): a new listener with its own reference to the same function.
int tolua_mg_EventListenerFocus_clone(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_EventListenerFocus_clone);
    auto source = call.self<mg::EventListenerFocus>();
    if (call.argc() != 0) return call.wrongCount(0);
    mg::EventListenerFocus* copy = mg::EventListenerFocus::create();
    if (!copy) return call.results(0);
    auto* handlers = ScriptHandlerMgr::getInstance();
    const int handler = handlers->findObjectHandler(source.takeNow(), ScriptHandlerMgr::HandlerType::FocusChanged);
    if (auto* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine(); engine && handler) {
        const int copied = engine->rebindHandler(handler);
        if (copied > 0) {
            handlers->bindObjectHandler(copy, copied, ScriptHandlerMgr::HandlerType::FocusChanged);
            copy->onFocusChanged = focusCallback(copy, copied);
        }
    }
    objectToLua<mg::EventListenerFocus>(L, "mg.EventListenerFocus", copy);
    return call.results(1);
}

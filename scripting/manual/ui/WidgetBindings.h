#pragma once
// What the ui module's hand-written functions share: the self check with
// their texts and the widget event listeners.
#include <tolua++.h>

#include <functional>

#include "engine/base/ScriptSupport.h"
#include "engine/runtime/EventListenerFocus.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutParameter.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/ui/Widget.h"
#include "scripting/support/HandCall.h"

namespace widgetbind {

using mgbind::HandCall;

// The checks every hand-written ui function starts with: argument 1 an object
// of the class or a derived one ("#ferror in function '<Lua name>'."), whose
// engine object still exists ("invalid 'self' in function '<binding>'\n"),
// followed by exactly expected arguments ("'<Lua name>' function of <Class>
// has wrong number of arguments: ..."). Answers the engine object; every
// failure raises a Lua error.
template <class T>
T* uiSelf(const HandCall& call, int expected) {
    auto self = call.selfByLuaName<T>();
    if (call.argc() != expected) call.wrongCountByLuaName(expected);
    return self;
}

using mg::ScriptHandlerMgr;

inline mg::LuaStack* engineStack() { return mg::LuaEngine::getInstance()->getStack(); }

// The listener functions: argument 2 must be a function ("#ferror in function
// '<name>'." otherwise); it becomes a handler id, which install hands to the
// widget inside a callback and which is filed under the widget's next custom
// handler type, so that it is released with the widget. No result.
template <class W, class Install>
int addWidgetListener(lua_State* L, const mgbind::FunctionText& text, Install install) {
    HandCall call(L, text);
    auto* widget = uiSelf<W>(call, 1);
    tolua_Error error;
    call.checkByLuaName(toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error), &error);
    const int handler = toluafix_store_function(L, 2, 0);
    install(widget, handler);
    ScriptHandlerMgr::getInstance()->bindCustomHandler(widget, handler);
    return call.results(0);
}

// A widget callback of (sender, event type) that holds only the handler id.
template <class EventType>
std::function<void(mg::Ref*, EventType)> widgetEventCallback(int handler) {
    return
        [handler](mg::Ref* sender, EventType type) { sendWidgetEventToLua(handler, sender, static_cast<int>(type)); };
}

// object:addEventListener(f) of a widget class whose callback carries its
// own EventType: f(sender, event type).
template <class W>
int addEventTypeListener(lua_State* L, const mgbind::FunctionText& text) {
    return addWidgetListener<W>(L, text, [](W* widget, int handler) {
        widget->addEventListener(widgetEventCallback<typename W::EventType>(handler));
    });
}

// The scroll events of a scroll view, through its own override of the listener method.
inline int addScrollEventListener(lua_State* L, const mgbind::FunctionText& text) {
    return addWidgetListener<mg::ui::ScrollView>(L, text, [](mg::ui::ScrollView* view, int handler) {
        view->addEventListener(widgetEventCallback<mg::ui::ScrollView::EventType>(handler));
    });
}

}  // namespace widgetbind

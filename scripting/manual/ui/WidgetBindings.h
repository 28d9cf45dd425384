#pragma once
// What the ui module's hand-written functions share: the self check with
// their texts and the widget event listeners.
#include <tolua++.h>

#include <functional>
#include <memory>

#include "engine/base/ScriptSupport.h"
#include "engine/ui/EventListenerFocus.h"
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
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/ui/Widget.h"
#include "scripting/support/HandCall.h"

namespace widgetbind {

using mgbind::HandCall;

// The checks every hand-written ui function starts with: argument 1 an object
// of the class or a derived one ("#ferror in function '<Lua name>'."), whose
// engine object still exists ("invalid 'self' in function '<binding>'\n"),
// followed by exactly expected arguments ("'<Lua name>' function of <Class>
// has wrong number of arguments: ..."). Answers the object, taken when used;
// every failure raises a Lua error.
template <class T>
mgbind::Taken<T> uiSelf(const HandCall& call, int expected) {
    auto self = call.selfByLuaName<T>();
    if (call.argc() != expected) call.wrongCountByLuaName(expected);
    return self;
}

using mg::ScriptHandlerMgr;
using HandlerRef = std::shared_ptr<mg::LuaHandlerRef>;

inline mg::LuaStack* engineStack() { return mg::LuaEngine::getInstance()->getStack(); }

// The listener functions: argument 2 must be a function ("#ferror in function
// '<name>'." otherwise); it becomes a handler, which install(widget, ref)
// hands to the widget inside a callback that holds ref and which is filed
// under a custom handler type of the widget: the listener it replaces, and
// the widget's going, release it (LuaHandlerRef::installFiled); once removed
// with the widget's handlers, it is not called. No result.
template <class W, class Install>
int addWidgetListener(lua_State* L, const mgbind::FunctionText& text, Install install) {
    HandCall call(L, text);
    auto self = uiSelf<W>(call, 1);
    tolua_Error error;
    call.checkByLuaName(toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error), &error);
    ScopedHandler stored(L, 2);
    W* widget = self.takeNow();
    mg::LuaHandlerRef::installFiled(widget, stored.keep(),
                                    [widget, &install](const HandlerRef& ref) { install(widget, ref); });
    return call.results(0);
}

// A widget callback of (sender, event type) that holds the handler; silent
// once the handler left the widget's handlers.
template <class EventType>
std::function<void(mg::Ref*, EventType)> widgetEventCallback(const HandlerRef& ref) {
    return [ref](mg::Ref* sender, EventType type) {
        if (const int handler = ref->current()) sendWidgetEventToLua(handler, sender, static_cast<int>(type));
    };
}

// object:addEventListener(f) of a widget class whose callback carries its
// own EventType: f(sender, event type).
template <class W>
int addEventTypeListener(lua_State* L, const mgbind::FunctionText& text) {
    return addWidgetListener<W>(L, text, [](W* widget, const HandlerRef& ref) {
        widget->addEventListener(widgetEventCallback<typename W::EventType>(ref));
    });
}

// The scroll events of a scroll view, through its own override of the listener method.
inline int addScrollEventListener(lua_State* L, const mgbind::FunctionText& text) {
    return addWidgetListener<mg::ui::ScrollView>(L, text, [](mg::ui::ScrollView* view, const HandlerRef& ref) {
        view->addEventListener(widgetEventCallback<mg::ui::ScrollView::EventType>(ref));
    });
}

}  // namespace widgetbind

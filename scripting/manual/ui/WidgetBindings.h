#pragma once
// What the ui module's hand-written functions share: the self check with
// their texts and the widget event listeners.
#include <tolua++.h>

#include <cstdio>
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
#include "scripting/support/BindingSupport.h"

namespace widgetbind {

// Raises tolua++'s report of a failed argument check, "#ferror in function '<name>'.".
inline int raiseCheckFailure(lua_State* L, const char* name, tolua_Error* error) {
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
inline void* checkedSelf(lua_State* L, const HandWritten& f, int expected) {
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

using mg::ScriptHandlerMgr;

inline mg::LuaStack* engineStack() { return mg::LuaEngine::getInstance()->getStack(); }

// The listener functions: argument 2 must be a function ("#ferror in function
// '<name>'." otherwise); it becomes a handler id, which install hands to the
// widget inside a callback and which is filed under the widget's next custom
// handler type, so that it is released with the widget. No result.
template <class W, class Install>
int addWidgetListener(lua_State* L, const HandWritten& f, Install install) {
    auto* widget = static_cast<W*>(checkedSelf(L, f, 1));
    tolua_Error error;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error)) return raiseCheckFailure(L, f.name, &error);
    const int handler = toluafix_store_function(L, 2, 0);
    install(widget, handler);
    ScriptHandlerMgr::getInstance()->bindCustomHandler(widget, handler);
    return 0;
}

// A widget callback of (sender, event type) that holds only the handler id.
template <class EventType>
std::function<void(mg::Ref*, EventType)> widgetEventCallback(int handler) {
    return [handler](mg::Ref* sender, EventType type) { sendWidgetEventToLua(handler, sender, static_cast<int>(type)); };
}

// object:addEventListener(f) of a widget class whose callback carries its
// own EventType: f(sender, event type).
template <class W>
int addEventTypeListener(lua_State* L, const HandWritten& f) {
    return addWidgetListener<W>(L, f, [](W* widget, int handler) {
        widget->addEventListener(widgetEventCallback<typename W::EventType>(handler));
    });
}

// The scroll events of a scroll view, through its own override of the listener method.
inline int addScrollEventListener(lua_State* L, const HandWritten& f) {
    return addWidgetListener<mg::ui::ScrollView>(L, f, [](mg::ui::ScrollView* view, int handler) {
        view->addEventListener(widgetEventCallback<mg::ui::ScrollView::EventType>(handler));
    });
}

}  // namespace widgetbind

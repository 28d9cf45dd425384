// Hand-written functions of mgui.Widget.
#include "engine/ui/Widget.h"

#include <tolua++.h>

#include "engine/ui/EventListenerFocus.h"
#include "engine/base/ScriptSupport.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutParameter.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "scripting/auto/lua_ui_auto.h"
#include "scripting/auto/lua_ui_auto_texts.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/manual/ui/Widget.h"
#include "scripting/manual/ui/WidgetBindings.h"

namespace {

using widgetbind::addWidgetListener;
using widgetbind::engineStack;
using widgetbind::widgetEventCallback;

void pushSender(mg::LuaStack* stack, mg::Ref* sender) {
    // Handlers always get the sender as their first argument; nil takes its place when the
    // callback passes none.
    if (sender)
        stack->pushRefObject(sender, "mg.Ref");
    else
        stack->pushNilValue();
}

}  // namespace

int sendWidgetEventToLua(int handler, mg::Ref* sender, int eventType) {
    mg::LuaStack* stack = engineStack();
    // The arguments are pushed inside the lambda given to callHandlerWith, whose return value, 2,
    // counts them: sender first, then event type.
    stack->callHandlerWith(handler, [&](lua_State*) {
        pushSender(stack, sender);
        stack->pushIntValue(eventType);
        return 2;
    });
    return 0;
}

// ---------------------------------------------------------------- widget listeners

// widget:addTouchEventListener(f): f(sender, event type) for each phase of a touch.
int lua_mg_Widget_addTouchEventListener(lua_State* L) {
    return addWidgetListener<mg::ui::Widget>(
        L, mgtext::lua_mg_Widget_addTouchEventListener, [](mg::ui::Widget* widget, const widgetbind::HandlerRef& ref) {
            // The touch callback carries a TouchEventType, which widgetEventCallback casts to int
            // before it reaches Lua.
            widget->addTouchEventListener(widgetEventCallback<mg::ui::Widget::TouchEventType>(ref));
        });
}

// widget:addClickEventListener(f): f(sender) after a touch that ends inside.
int lua_mg_Widget_addClickEventListener(lua_State* L) {
    return addWidgetListener<mg::ui::Widget>(
        L, mgtext::lua_mg_Widget_addClickEventListener, [](mg::ui::Widget* widget, const widgetbind::HandlerRef& ref) {
            // Click callbacks carry no event type, so this callback is written here instead of
            // coming from widgetEventCallback.
            widget->addClickEventListener([ref](mg::Ref* sender) {
                const int handler = ref->current();
                // A zero handler means it has left the widget's handlers; the Lua function is then
                // not called.
                if (!handler) return;
                mg::LuaStack* stack = engineStack();
                stack->callHandlerWith(handler, [&](lua_State*) {
                    pushSender(stack, sender);
                    // One argument: the sender alone.
                    return 1;
                });
            });
        });
}

// The ui module's entry and its hand-written functions, which the class
// declarations list and lua_mg_ui_register_manual sets.
#include "scripting/manual/ui/lua_mg_ui_manual.h"

#include <tolua++.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/base/EventListenerFocus.h"
#include "engine/base/ScriptSupport.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutParameter.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "scripting/auto/lua_ui_auto.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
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

using mg::ScriptHandlerMgr;

mg::LuaStack* engineStack() { return mg::LuaEngine::getInstance()->getStack(); }

void pushSender(mg::LuaStack* stack, mg::Ref* sender) {
    if (sender)
        stack->pushRefObject(sender, "mg.Ref");
    else
        stack->pushNilValue();
}

// The listener functions: argument 2 must be a function ("#ferror in function
// '<name>'." otherwise); it becomes a handler id, which install hands to the
// widget inside a callback and which is filed under the widget's next custom
// handler type, so that it is released with the widget. No result.
template <class W, class Install>
int addWidgetListener(lua_State* L, const HandWritten& f, Install install) {
    if (!L) return 0;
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

// Calls the handler with the widget that lost the focus and the one that got
// it, pushed on the engine's Lua state of the moment.
mg::EventListenerFocus::FocusCallback focusCallback(int handler) {
    return [handler](mg::ui::Widget* lost, mg::ui::Widget* gained) {
        mg::LuaStack* stack = engineStack();
        objectToLua<mg::ui::Widget>(stack->getState(), "mgui.Widget", lost);
        objectToLua<mg::ui::Widget>(stack->getState(), "mgui.Widget", gained);
        stack->callHandler(handler, 2);
    };
}

// The checks of the focus listener's methods: argument 1 a listener, still
// alive, with exactly expected arguments after it. Answers the listener;
// every failure raises a Lua error.
mg::EventListenerFocus* checkedFocusListener(lua_State* L, const char* name, int expected) {
    char binding[96];
    std::snprintf(binding, sizeof binding, "tolua_mg_EventListenerFocus_%s", name);
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "mg.EventListenerFocus", 0, &error)) raiseCheckFailure(L, binding, &error);
    auto* listener = static_cast<mg::EventListenerFocus*>(tolua_tousertype(L, 1, nullptr));
    if (!listener) {
        char message[160];
        std::snprintf(message, sizeof message, "invalid 'self' in function '%s'\n", binding);
        tolua_error(L, message, nullptr);
    }
    const int argc = lua_gettop(L) - 1;
    if (argc != expected)
        luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n",
                   (std::string("mg.EventListenerFocus:") + name).c_str(), argc, expected);
    return listener;
}

}  // namespace

int sendWidgetEventToLua(int handler, mg::Ref* sender, int eventType) {
    mg::LuaStack* stack = engineStack();
    pushSender(stack, sender);
    stack->pushIntValue(eventType);
    stack->callHandler(handler, 2);
    return 0;
}

// ---------------------------------------------------------------- widget listeners

// widget:addTouchEventListener(f): f(sender, event type) for each phase of a touch.
int lua_mg_Widget_addTouchEventListener(lua_State* L) {
    return addWidgetListener<mg::ui::Widget>(
        L, {"mgui.Widget", "Widget", "addTouchEventListener"}, [](mg::ui::Widget* widget, int handler) {
            widget->addTouchEventListener(widgetEventCallback<mg::ui::Widget::TouchEventType>(handler));
        });
}

// widget:addClickEventListener(f): f(sender) after a touch that ends inside.
int lua_mg_Widget_addClickEventListener(lua_State* L) {
    return addWidgetListener<mg::ui::Widget>(
        L, {"mgui.Widget", "Widget", "addClickEventListener"}, [](mg::ui::Widget* widget, int handler) {
            widget->addClickEventListener([handler](mg::Ref* sender) {
                mg::LuaStack* stack = engineStack();
                pushSender(stack, sender);
                stack->callHandler(handler, 1);
            });
        });
}

// object:addEventListener(f) of a widget class whose callback carries its
// own EventType: f(sender, event type).
template <class W>
int addEventTypeListener(lua_State* L, const HandWritten& f) {
    return addWidgetListener<W>(L, f, [](W* widget, int handler) {
        widget->addEventListener(widgetEventCallback<typename W::EventType>(handler));
    });
}

// checkBox:addEventListener(f): f(sender, event type) when a click turns it over.
int lua_mg_CheckBox_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::CheckBox>(L, {"mgui.CheckBox", "CheckBox", "addEventListener"});
}

// slider:addEventListener(f): f(sender, event type) when a drag changes the percentage.
int lua_mg_Slider_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::Slider>(L, {"mgui.Slider", "Slider", "addEventListener"});
}

// textField:addEventListener(f): f(sender, event type) on attach, detach, insertion and deletion.
int lua_mg_TextField_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::TextField>(L, {"mgui.TextField", "TextField", "addEventListener"});
}

// pageView:addEventListener(f): f(sender, event type) when the pages come to rest after a turn.
int lua_mg_PageView_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::PageView>(L, {"mgui.PageView", "PageView", "addEventListener"});
}

namespace {

// The scroll events of a scroll view, through its own override of the listener method.
int addScrollEventListener(lua_State* L, const HandWritten& f) {
    return addWidgetListener<mg::ui::ScrollView>(L, f, [](mg::ui::ScrollView* view, int handler) {
        view->addEventListener(widgetEventCallback<mg::ui::ScrollView::EventType>(handler));
    });
}

}  // namespace

// scrollView:addEventListener(f): f(sender, event type) as the inner container moves.
int lua_mg_ScrollView_addEventListener(lua_State* L) {
    return addScrollEventListener(L, {"mgui.ScrollView", "ScrollView", "addEventListener"});
}

// listView:addEventListener(f): f(sender, event type) when a touch on an item starts and ends.
int lua_mg_ListView_addEventListener(lua_State* L) {
    return addEventTypeListener<mg::ui::ListView>(L, {"mgui.ListView", "ListView", "addEventListener"});
}

// listView:addScrollViewEventListener(f): f(sender, event type) as the list scrolls.
int lua_mg_ListView_addScrollViewEventListener(lua_State* L) {
    return addScrollEventListener(L, {"mgui.ListView", "ListView", "addScrollViewEventListener"});
}

// ---------------------------------------------------------------- edit box handler

namespace {

// The checks of the edit box's handler functions: argument 1 a live edit
// box, with exactly expected arguments after it. Answers the box, or null
// after a tolua++ report; a wrong count raises a Lua error.
mg::ui::EditBox* checkedEditBox(lua_State* L, const char* name, int expected) {
    char binding[96];
    std::snprintf(binding, sizeof binding, "tolua_mg_EditBox_%s", name);
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "mgui.EditBox", 0, &error)) {
        raiseCheckFailure(L, binding, &error);
        return nullptr;
    }
    auto* box = static_cast<mg::ui::EditBox*>(tolua_tousertype(L, 1, nullptr));
    if (!box) {
        char message[160];
        std::snprintf(message, sizeof message, "invalid 'self' in function '%s'\n", binding);
        tolua_error(L, message, nullptr);
        return nullptr;
    }
    const int argc = lua_gettop(L) - 1;
    if (argc != expected)
        luaL_error(L, "%s function of EditBox  has wrong number of arguments: %d, was expecting %d\n",
                   (std::string("mgui.EditBox:") + name).c_str(), argc, expected);
    return box;
}

}  // namespace

// editBox:registerScriptEditBoxHandler(f): f(event name, box) for the box's
// events; the box releases the function it held. No result.
int tolua_mg_EditBox_registerScriptEditBoxHandler(lua_State* L) {
    if (!L) return 0;
    mg::ui::EditBox* box = checkedEditBox(L, "registerScriptEditBoxHandler", 1);
    if (!box) return 0;
    tolua_Error error;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error))
        return raiseCheckFailure(L, "tolua_mg_EditBox_registerScriptEditBoxHandler", &error);
    box->registerScriptEditBoxHandler(toluafix_store_function(L, 2, 0));
    return 0;
}

// editBox:unregisterScriptEditBoxHandler(): the box releases its function. No result.
int tolua_mg_EditBox_unregisterScriptEditBoxHandler(lua_State* L) {
    if (!L) return 0;
    if (mg::ui::EditBox* box = checkedEditBox(L, "unregisterScriptEditBoxHandler", 0))
        box->unregisterScriptEditBoxHandler();
    return 0;
}

// ---------------------------------------------------------------- focus listener

// mg.EventListenerFocus:create(): a listener with no function.
int tolua_mg_EventListenerFocus_create(lua_State* L) {
    tolua_Error error;
    if (!tolua_isusertable(L, 1, "mg.EventListenerFocus", 0, &error))
        return raiseCheckFailure(L, "tolua_mg_EventListenerFocus_create", &error);
    const int argc = lua_gettop(L) - 1;
    if (argc != 0)
        return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n",
                          "mg.EventListenerFocus:create", argc, 0);
    mg::EventListenerFocus* listener = mg::EventListenerFocus::create();
    if (!listener) return 0;
    objectToLua<mg::EventListenerFocus>(L, "mg.EventListenerFocus", listener);
    return 1;
}

// listener:registerScriptHandler(f): f(lost, gained) on each focus change; the
// listener's earlier function is released. No result.
int tolua_mg_EventListenerFocus_registerScriptHandler(lua_State* L) {
    mg::EventListenerFocus* listener = checkedFocusListener(L, "registerScriptHandler", 1);
    tolua_Error error;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error))
        return raiseCheckFailure(L, "tolua_mg_EventListenerFocus_registerScriptHandler", &error);
    const int handler = toluafix_store_function(L, 2, 0);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(listener, handler, ScriptHandlerMgr::HandlerType::FocusChanged);
    listener->onFocusChanged = focusCallback(handler);
    return 0;
}

// listener:clone(): a new listener with its own reference to the same function.
int tolua_mg_EventListenerFocus_clone(lua_State* L) {
    mg::EventListenerFocus* source = checkedFocusListener(L, "clone", 0);
    mg::EventListenerFocus* copy = mg::EventListenerFocus::create();
    if (!copy) return 0;
    auto* handlers = ScriptHandlerMgr::getInstance();
    const int handler = handlers->findObjectHandler(source, ScriptHandlerMgr::HandlerType::FocusChanged);
    if (auto* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine(); engine && handler) {
        const int copied = engine->rebindHandler(handler);
        if (copied > 0) {
            handlers->bindObjectHandler(copy, copied, ScriptHandlerMgr::HandlerType::FocusChanged);
            copy->onFocusChanged = focusCallback(copied);
        }
    }
    objectToLua<mg::EventListenerFocus>(L, "mg.EventListenerFocus", copy);
    return 1;
}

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

// Hand-written functions of mg.EventListenerFocus.
#include <tolua++.h>

#include <cstdio>
#include <string>

#include "engine/base/ScriptSupport.h"
#include "engine/runtime/EventListenerFocus.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "scripting/auto/lua_ui_auto.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/ui/WidgetBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using widgetbind::engineStack;

using mg::ScriptHandlerMgr;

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
    if (!tolua_isusertype(L, 1, "mg.EventListenerFocus", 0, &error)) mgbind::ferror(L, binding, &error);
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

// ---------------------------------------------------------------- focus listener

// mg.EventListenerFocus:create(): a listener with no function.
int tolua_mg_EventListenerFocus_create(lua_State* L) {
    tolua_Error error;
    if (!tolua_isusertable(L, 1, "mg.EventListenerFocus", 0, &error))
        return mgbind::ferror(L, "tolua_mg_EventListenerFocus_create", &error);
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
        return mgbind::ferror(L, "tolua_mg_EventListenerFocus_registerScriptHandler", &error);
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

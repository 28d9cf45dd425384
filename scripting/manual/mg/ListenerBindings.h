#pragma once
// What the hand-written functions of the event listeners share: create,
// registerScriptHandler and clone of the keyboard, touch and mouse listeners.
// A listener's script callbacks find the Lua function filed for the listener
// and the handler kind at each event; they hold the listener weakly, so a copy
// of a callback (the engine's own clone of a listener copies them) does
// nothing once that listener is gone.
#include <tolua++.h>

#include <type_traits>
#include <vector>

#include "engine/base/ScriptSupport.h"
#include "engine/base/WeakPtr.h"
#include "engine/runtime/EventCustom.h"
#include "engine/runtime/EventListenerAcceleration.h"
#include "engine/runtime/EventListenerCustom.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerMouse.h"
#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/EventMouse.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaEventRecords.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/FunctionText.h"
#include "scripting/support/HandCall.h"

namespace listenerbind {

using mg::ScriptHandlerMgr;

using Binding = mgbind::FunctionText;

using mgbind::HandCall;

using Owner = mg::WeakPtr<mg::EventListener>;

// Hands the event data to the Lua function filed for the listener under the kind.
inline int dispatch(const Owner& listener, int kind, void* payload) {
    if (!listener) return 0;
    mg::ObjectValueRecord record(listener.get(), payload);
    return mg::LuaEngine::getInstance()->dispatchHandlerEvent(kind, &record);
}

inline void fileHandler(mg::EventListener* listener, int handler, int kind) {
    ScriptHandlerMgr::getInstance()->bindObjectHandler(listener, handler,
                                                       static_cast<ScriptHandlerMgr::HandlerType>(kind));
}

// ---- the script callbacks of each kind ----

inline void setScriptCallback(mg::EventListenerKeyboard* listener, int kind) {
    auto callback = [owner = Owner(listener), kind](mg::EventKeyboard::KeyCode code, mg::Event* event) {
        mg::KeyEventRecord payload(static_cast<int>(code), event);
        dispatch(owner, kind, &payload);
    };
    (kind == 38 ? listener->onKeyPressed : listener->onKeyReleased) = callback;
}

// The began callback claims the touch when the Lua function answers non-zero.
inline void setScriptCallback(mg::EventListenerTouchOneByOne* listener, int kind) {
    if (kind == 40) {
        listener->onTouchBegan = [owner = Owner(listener)](mg::Touch* touch, mg::Event* event) {
            mg::TouchEventRecord payload(touch, event);
            return dispatch(owner, 40, &payload) != 0;
        };
        return;
    }
    auto callback = [owner = Owner(listener), kind](mg::Touch* touch, mg::Event* event) {
        mg::TouchEventRecord payload(touch, event);
        dispatch(owner, kind, &payload);
    };
    (kind == 41 ? listener->onTouchMoved : kind == 42 ? listener->onTouchEnded : listener->onTouchCancelled) = callback;
}

inline void setScriptCallback(mg::EventListenerTouchAllAtOnce* listener, int kind) {
    auto callback = [owner = Owner(listener), kind](const std::vector<mg::Touch*>& touches, mg::Event* event) {
        mg::TouchesEventRecord payload(touches, event);
        dispatch(owner, kind, &payload);
    };
    mg::EventListenerTouchAllAtOnce::TouchesCallback* members[] = {
        &listener->onTouchesBegan, &listener->onTouchesMoved, &listener->onTouchesEnded, &listener->onTouchesCancelled};
    *members[kind - 44] = callback;
}

inline void setScriptCallback(mg::EventListenerMouse* listener, int kind) {
    auto callback = [owner = Owner(listener), kind](mg::EventMouse* event) {
        mg::EventOnlyRecord payload(event);
        dispatch(owner, kind, &payload);
    };
    mg::EventListenerMouse::MouseCallback* members[] = {&listener->onMouseDown, &listener->onMouseUp,
                                                        &listener->onMouseMove, &listener->onMouseScroll};
    *members[kind - 48] = callback;
}

// ---- the four listeners with handler kinds ----

// What the bindings of a listener class name: its handler kinds (first to
// last), the order in which clone copies them, and its texts.
struct ListenerClass {
    int first, last;
    int cloneOrder[4];
    const Binding& create;
    const Binding& registerScriptHandler;
    const Binding& clone;
};

template <class T>
const ListenerClass kListener;

template <>
const ListenerClass kListener<mg::EventListenerKeyboard>{38, 39, {38, 39},
    mgtext::tolua_mg_EventListenerKeyboard_create,
    mgtext::tolua_mg_EventListenerKeyboard_registerScriptHandler,
    mgtext::tolua_mg_EventListenerKeyboard_clone};

template <>
const ListenerClass kListener<mg::EventListenerTouchOneByOne>{40, 43, {40, 41, 42, 43},
    mgtext::tolua_mg_EventListenerTouchOneByOne_create,
    mgtext::tolua_mg_EventListenerTouchOneByOne_registerScriptHandler,
    mgtext::tolua_mg_EventListenerTouchOneByOne_clone};

template <>
const ListenerClass kListener<mg::EventListenerTouchAllAtOnce>{44, 47, {44, 45, 46, 47},
    mgtext::tolua_mg_EventListenerTouchAllAtOnce_create,
    mgtext::tolua_mg_EventListenerTouchAllAtOnce_registerScriptHandler,
    mgtext::tolua_mg_EventListenerTouchAllAtOnce_clone};

template <>
const ListenerClass kListener<mg::EventListenerMouse>{48, 51, {48, 50, 51, 49},
    mgtext::tolua_mg_EventListenerMouse_create,
    mgtext::tolua_mg_EventListenerMouse_registerScriptHandler,
    mgtext::tolua_mg_EventListenerMouse_clone};

// A new listener without script callbacks.
template <class T>
int createListener(lua_State* L) {
    const ListenerClass& c = kListener<T>;
    HandCall call(L, c.create);
    call.classTable();
    if (call.argc() != 0) return call.wrongCount(0);
    T* listener = T::create();
    if (!listener) return call.results(0);
    objectToLua(L, call.text().luaType, listener);
    return call.results(1);
}

// Files the Lua function under a kind of the class and sets the callback of
// that kind; a number that is no kind of the class keeps nothing.
template <class T>
int registerScriptHandler(lua_State* L) {
    const ListenerClass& c = kListener<T>;
    HandCall call(L, c.registerScriptHandler);
    auto self = call.self<T>();
    if (call.argc() != 2) return call.wrongCount(2);
    call.function(2);
    const int kind = conv::toInt32(call.number(3));
    ScopedHandler handler(L, 2);
    if (kind >= c.first && kind <= c.last) {
        T* listener = self.takeNow();
        fileHandler(listener, handler.keep(), kind);
        setScriptCallback(listener, kind);
    }
    return call.results(0);
}

// The clone holds the source's Lua function of the kind under a handler id of
// its own, with its own script callback.
template <class T>
void copyListenerScriptHandlers(T* source, T* clone, int kind) {
    if (!source || !clone) return;
    const int handler =
        ScriptHandlerMgr::getInstance()->findObjectHandler(source, static_cast<ScriptHandlerMgr::HandlerType>(kind));
    if (!handler) return;
    auto* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine();
    const int copy = engine ? engine->rebindHandler(handler) : 0;
    if (copy <= 0) return;
    fileHandler(clone, copy, kind);
    setScriptCallback(clone, kind);
}

// A new listener of the class with the source's Lua functions (and, touch by
// touch, its swallowing); nothing else of the source is carried over.
template <class T>
int cloneListener(lua_State* L) {
    const ListenerClass& c = kListener<T>;
    HandCall call(L, c.clone);
    auto self = call.self<T>();
    if (call.argc() != 0) return call.wrongCount(0);
    T* clone = T::create();
    if (!clone) return call.results(0);
    T* source = self.takeNow();
    for (int i = 0; i <= c.last - c.first; ++i) copyListenerScriptHandlers<T>(source, clone, c.cloneOrder[i]);
    if constexpr (std::is_same<T, mg::EventListenerTouchOneByOne>::value)
        clone->setSwallowTouches(source->isSwallowTouches());
    objectToLua(L, call.text().luaType, clone);
    return call.results(1);
}

// Files the stored function under the new listener and pushes the listener
// (nil, with the function let go, when none was made).
inline int pushNewListener(lua_State* L, mg::EventListener* listener, ScopedHandler& handler, int kind,
                           const char* luaType) {
    if (listener) fileHandler(listener, handler.keep(), kind);
    objectToLua(L, luaType, listener);
    return 1;
}

}  // namespace listenerbind

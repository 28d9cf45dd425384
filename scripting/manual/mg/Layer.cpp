// Hand-written functions of mg.Layer: Lua handlers for touches, keys and the
// accelerometer, and the switches and touch settings behind them. The
// settings live in the layer's LayerInputSettings; each touch setting that
// changes while touches are on rebuilds the layer's touch listener.
#include "engine/2d/nodes/Layer.h"

#include <tolua++.h>

#include <optional>
#include <vector>

#include "engine/runtime/EventKeyboard.h"
#include "engine/runtime/EventListenerAcceleration.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchAllAtOnce.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/base/Log.h"
#include "engine/base/ScriptSupport.h"
#include "engine/base/WeakPtr.h"
#include "engine/platform/Device.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/mg/LayerInputSettings.h"
#include "scripting/support/HandCall.h"

namespace {

using mg::Layer;
using mg::LayerInputSettings;
using mg::ScriptHandlerMgr;
using HandlerType = ScriptHandlerMgr::HandlerType;

// These are the keys under which LayerInputSettings holds this layer's input state; the same key
// is used to store, read and remove each entry.
const char* const kTouchEnabled = "touchEnabled";
const char* const kTouchMode = "touchMode";
const char* const kSwallowTouches = "swallowTouches";
const char* const kPriority = "priority";
// These are the keys of the two touch listeners. rebuildLayerTouchListener removes both before
// adding one, so it leaves at most one of them in place.
const char* const kAllAtOnce = "touchListenerAllAtOnce";
const char* const kOneByOne = "touchListenerOneByOne";
const char* const kKeyboardEnabled = "keyboardEnabled";
const char* const kKeyboardListener = "keyboardListener";
const char* const kAccelerometerEnabled = "accelerometerEnabled";
const char* const kAccListener = "accListener";

// Wraps the kind and its data in a record for the current script engine; with no engine it returns
// 0, which a one-by-one touch-began callback turns into false.
int sendScriptEvent(mg::EngineEventKind kind, void* data) {
    mg::ScriptEngineProtocol* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine();
    if (!engine) return 0;
    mg::EngineEventRecord record(kind, data);
    return engine->dispatchScriptEvent(&record);
}

// The phase numbers used below are 0 for began, 1 for moved, 2 for ended and 3 for cancelled. The
// record lives on the stack only for the length of the dispatch.
int sendLayerTouchScriptEvent(Layer* layer, int phase, mg::Touch* touch, mg::Event* event) {
    mg::LayerTouchRecord record(phase, layer, touch, event);
    return sendScriptEvent(mg::EngineEventKind::LayerTouch, &record);
}

// The record holds the address of the caller's touch vector, which is valid only during this call.
int sendLayerTouchesScriptEvent(Layer* layer, int phase, const std::vector<mg::Touch*>& touches, mg::Event* event) {
    mg::LayerTouchesRecord record(phase, layer, &touches, event);
    return sendScriptEvent(mg::EngineEventKind::LayerTouches, &record);
}

// The listeners report through a weak pointer: a layer that is gone hears nothing.
void rebuildLayerTouchListener(Layer* layer, bool enabled) {
    // Settings can still come back null, and then neither the flag nor the listeners change.
    LayerInputSettings* settings = LayerInputSettings::of(layer, true);
    if (!settings) return;
    // The flag is stored before the listeners are touched, so isTouchEnabled reports the request
    // even when it disables touches.
    settings->setFlag(kTouchEnabled, enabled);
    settings->removeListener(kAllAtOnce, true);
    settings->removeListener(kOneByOne, true);
    if (!enabled) return;
    mg::WeakPtr<Layer> weak(layer);
    // The stored priority, which reads as 0 when unset, is passed to whichever listener is added.
    const int priority = settings->number(kPriority);
    // A nonzero touchMode builds the one-by-one listener, and 0 builds the all-at-once listener;
    // registerScriptTouchHandler stores 0 when multiTouches is true.
    if (settings->number(kTouchMode) != 0) {
        auto* listener = mg::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(settings->flag(kSwallowTouches));
        listener->onTouchBegan = [weak](mg::Touch* t, mg::Event* e) {
            // The listener gets true only when the layer is still alive and the script's answer is
            // nonzero.
            return weak && sendLayerTouchScriptEvent(weak.get(), 0, t, e) != 0;
        };
        listener->onTouchMoved = [weak](mg::Touch* t, mg::Event* e) {
            if (weak) sendLayerTouchScriptEvent(weak.get(), 1, t, e);
        };
        listener->onTouchEnded = [weak](mg::Touch* t, mg::Event* e) {
            if (weak) sendLayerTouchScriptEvent(weak.get(), 2, t, e);
        };
        listener->onTouchCancelled = [weak](mg::Touch* t, mg::Event* e) {
            if (weak) sendLayerTouchScriptEvent(weak.get(), 3, t, e);
        };
        settings->addListener(kOneByOne, listener, priority);
    } else {
        auto* listener = mg::EventListenerTouchAllAtOnce::create();
        // Each call captures its own phase, so the four callbacks send 0, 1, 2 and 3 through one
        // shared body.
        auto phase = [weak](int p) {
            return [weak, p](const std::vector<mg::Touch*>& t, mg::Event* e) {
                if (weak) sendLayerTouchesScriptEvent(weak.get(), p, t, e);
            };
        };
        listener->onTouchesBegan = phase(0);
        listener->onTouchesMoved = phase(1);
        listener->onTouchesEnded = phase(2);
        listener->onTouchesCancelled = phase(3);
        settings->addListener(kAllAtOnce, listener, priority);
    }
}

// A touch setting: stored when it differs from the stored one (a missing
// one reads as 0 or false), and the listener made again when touches are on.
template <class Store>
void changeTouchSetting(Layer* layer, bool changed, Store store) {
    // The caller compares with the stored value before this runs, so an unchanged value neither
    // stores nor rebuilds.
    if (!changed) return;
    LayerInputSettings* settings = LayerInputSettings::of(layer, true);
    store(settings);
    // With touches off, the value is only stored, and it takes effect when setTouchEnabled(true)
    // next builds the listener from the settings.
    if (settings->flag(kTouchEnabled)) {
        // The listener is taken down and built again from the stored settings, so the new value
        // reaches it.
        rebuildLayerTouchListener(layer, false);
        rebuildLayerTouchListener(layer, true);
    }
}

// For example, setTouchMode(1) when the stored mode is already 1 stores nothing and rebuilds
// nothing.
void setNumberSetting(Layer* layer, const char* key, int value) {
    LayerInputSettings* settings = LayerInputSettings::of(layer, true);
    changeTouchSetting(layer, settings->number(key) != value, [&](LayerInputSettings* s) { s->setNumber(key, value); });
}

void setFlagSetting(Layer* layer, const char* key, bool value) {
    LayerInputSettings* settings = LayerInputSettings::of(layer, true);
    changeTouchSetting(layer, settings->flag(key) != value, [&](LayerInputSettings* s) { s->setFlag(key, value); });
}

using mgbind::FunctionText;
using mgbind::HandCall;

// The call takes one argument, a function in slot 2. ScopedHandler holds it until keep() hands it
// to the handler manager, bound under the given type.
int registerHandler(lua_State* L, const FunctionText& text, HandlerType type) {
    HandCall call(L, text);
    auto layer = call.self<Layer>();
    call.count(1);
    call.function(2);
    ScopedHandler handler(L, 2);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(layer.takeNow(), handler.keep(), type);
    return call.results(0);
}

// Removes the listener under key from the dispatcher (the settings keep it)
// and the handler of type.
int unregisterHandler(lua_State* L, const FunctionText& text, std::initializer_list<const char*> keys,
                      HandlerType type) {
    HandCall call(L, text);
    auto layer = call.self<Layer>();
    call.count(0);
    Layer* now = layer.takeNow();
    // Settings are looked up without being made, so a layer that never had any only has its
    // handler unbound.
    if (LayerInputSettings* settings = LayerInputSettings::of(now, false))
        for (const char* key : keys) settings->removeListener(key, false);
    ScriptHandlerMgr::getInstance()->unbindObjectHandler(now, type);
    return call.results(0);
}

// A getter: nothing without settings, else the stored value as read, pushed
// once the layer is let be.
template <class Read, class Push>
int getSetting(lua_State* L, const FunctionText& text, Read read, Push push) {
    // The settings are read inside the layer call, and the result is pushed after it; missing
    // settings give zero results, which Lua sees as nil.
    HandCall call(L, text);
    auto layer = call.self<Layer>();
    call.count(0);
    const auto value = layer([&](Layer& l) {
        LayerInputSettings* settings = LayerInputSettings::of(&l, false);
        return settings ? std::optional(read(settings)) : std::nullopt;
    });
    if (!value) return call.results(0);
    push(L, *value);
    return call.results(1);
}

void pushFlag(lua_State* L, bool value) { tolua_pushboolean(L, value); }

void pushNumber(lua_State* L, int value) { tolua_pushnumber(L, value); }

}  // namespace

// The form is (fn [, multiTouches [, priority [, swallow]]]), with defaults of one-by-one mode,
// priority 0 and swallowing on.
int tolua_mg_Layer_registerScriptTouchHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Layer_registerScriptTouchHandler);
    auto layer = call.self<Layer>();
    call.count(1, 4, 1);
    call.function(2);
    const int argc = call.argc();
    bool multiTouches = false, swallow = true;
    int priority = 0;
    if (argc >= 2) multiTouches = call.boolean(3);
    // The priority is truncated toward zero by the cast.
    if (argc >= 3) priority = static_cast<int>(call.number(4));
    if (argc >= 4) swallow = call.boolean(5);
    ScopedHandler handler(L, 2);
    Layer* now = layer.takeNow();
    // Each of the three setters compares and rebuilds on its own, so one call can rebuild the
    // listener up to three times, and only when touches are already on. Touches are not switched
    // on here; that needs setTouchEnabled.
    setNumberSetting(now, kTouchMode, multiTouches ? 0 : 1);
    setNumberSetting(now, kPriority, priority);
    setFlagSetting(now, kSwallowTouches, swallow);
    // The handler is bound only after the three settings are stored.
    ScriptHandlerMgr::getInstance()->bindObjectHandler(now, handler.keep(), HandlerType::LayerTouches);
    return call.results(0);
}

// Both touch listener keys are removed, since either may hold the current one; the touchEnabled
// flag is left as it was.
int tolua_mg_Layer_unregisterScriptTouchHandler(lua_State* L) {
    return unregisterHandler(L, mgtext::tolua_mg_Layer_unregisterScriptTouchHandler, {kAllAtOnce, kOneByOne},
                             HandlerType::LayerTouches);
}

// Only the handler is bound here; setKeyboardEnabled makes the listener that sends the events.
int tolua_mg_Layer_registerScriptKeypadHandler(lua_State* L) {
    return registerHandler(L, mgtext::tolua_mg_Layer_registerScriptKeypadHandler, HandlerType::LayerKeypad);
}

int tolua_mg_Layer_unregisterScriptKeypadHandler(lua_State* L) {
    return unregisterHandler(L, mgtext::tolua_mg_Layer_unregisterScriptKeypadHandler, {kKeyboardListener},
                             HandlerType::LayerKeypad);
}

// Only the handler is bound here; setAccelerometerEnabled makes the listener that sends the
// events.
int tolua_mg_Layer_registerScriptAccelerateHandler(lua_State* L) {
    return registerHandler(L, mgtext::tolua_mg_Layer_registerScriptAccelerateHandler, HandlerType::LayerAccelerometer);
}

int tolua_mg_Layer_unregisterScriptAccelerateHandler(lua_State* L) {
    return unregisterHandler(L, mgtext::tolua_mg_Layer_unregisterScriptAccelerateHandler, {kAccListener},
                             HandlerType::LayerAccelerometer);
}

int lua_mg_Layer_setTouchEnabled(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Layer_setTouchEnabled);
    auto layer = call.self<Layer>();
    call.count(1);
    const bool enabled = call.boolean(2);
    // The listener is rebuilt on every call, even when the flag already held the same value.
    rebuildLayerTouchListener(layer.takeNow(), enabled);
    return call.results(0);
}

// The result is nil for a layer whose settings were never made.
int lua_mg_Layer_isTouchEnabled(lua_State* L) {
    return getSetting(L, mgtext::lua_mg_Layer_isTouchEnabled,
                      [](LayerInputSettings* s) { return s->flag(kTouchEnabled); }, pushFlag);
}

int lua_mg_Layer_setTouchMode(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Layer_setTouchMode);
    auto layer = call.self<Layer>();
    call.count(1);
    // Any number is stored after truncation, and any nonzero mode builds the one-by-one listener.
    const int mode = static_cast<int>(call.number(2));
    setNumberSetting(layer.takeNow(), kTouchMode, mode);
    return call.results(0);
}

int lua_mg_Layer_getTouchMode(lua_State* L) {
    return getSetting(L, mgtext::lua_mg_Layer_getTouchMode,
                      [](LayerInputSettings* s) { return s->number(kTouchMode); }, pushNumber);
}

int lua_mg_Layer_setSwallowsTouches(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Layer_setSwallowsTouches);
    auto layer = call.self<Layer>();
    call.count(1);
    const bool swallow = call.boolean(2);
    setFlagSetting(layer.takeNow(), kSwallowTouches, swallow);
    return call.results(0);
}

int lua_mg_Layer_isSwallowsTouches(lua_State* L) {
    return getSetting(L, mgtext::lua_mg_Layer_isSwallowsTouches,
                      [](LayerInputSettings* s) { return s->flag(kSwallowTouches); }, pushFlag);
}

int lua_mg_Layer_setKeyboardEnabled(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Layer_setKeyboardEnabled);
    auto layer = call.self<Layer>();
    call.count(1);
    const bool enabled = call.boolean(2);
    Layer* now = layer.takeNow();
    LayerInputSettings* settings = LayerInputSettings::of(now, true);
    settings->setFlag(kKeyboardEnabled, enabled);
    // Any earlier keyboard listener is removed before a new one is made, so repeated enables do
    // not stack listeners.
    settings->removeListener(kKeyboardListener, false);
    if (!enabled) return call.results(0);
    auto* listener = mg::EventListenerKeyboard::create();
    mg::WeakPtr<Layer> weak(now);
    // Key presses are ignored, so only releases reach the script, with the key code passed as an
    // int.
    listener->onKeyPressed = [](mg::EventKeyboard::KeyCode, mg::Event*) {};
    listener->onKeyReleased = [weak](mg::EventKeyboard::KeyCode key, mg::Event*) {
        if (!weak) return;
        mg::KeypadEventRecord record(static_cast<int>(key), weak.get());
        sendScriptEvent(mg::EngineEventKind::Keypad, &record);
    };
    mg::log("come in the keyboardEnable");
    // Unlike the touch listeners, this one is added without a priority.
    settings->addListener(kKeyboardListener, listener);
    return call.results(0);
}

int lua_mg_Layer_isKeyboardEnabled(lua_State* L) {
    return getSetting(L, mgtext::lua_mg_Layer_isKeyboardEnabled,
                      [](LayerInputSettings* s) { return s->flag(kKeyboardEnabled); }, pushFlag);
}

int lua_mg_Layer_setAccelerometerEnabled(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Layer_setAccelerometerEnabled);
    auto layer = call.self<Layer>();
    call.count(1);
    const bool enabled = call.boolean(2);
    Layer* now = layer.takeNow();
    LayerInputSettings* settings = LayerInputSettings::of(now, true);
    settings->setFlag(kAccelerometerEnabled, enabled);
    settings->removeListener(kAccListener, false);
    // The device's accelerometer is switched on every call, whether to on or off, following this
    // layer's request.
    mg::Device::setAccelerometerEnabled(enabled);
    if (!enabled) return call.results(0);
    mg::WeakPtr<Layer> weak(now);
    auto* listener = mg::EventListenerAcceleration::create([weak](mg::Acceleration* a, mg::Event*) {
        if (!weak) return;
        // The record pairs the layer with the reading, and the reading is passed only while the
        // callback runs.
        mg::ObjectValueRecord record(weak.get(), a);
        sendScriptEvent(mg::EngineEventKind::Accelerometer, &record);
    });
    settings->addListener(kAccListener, listener);
    return call.results(0);
}

int lua_mg_Layer_isAccelerometerEnabled(lua_State* L) {
    return getSetting(L, mgtext::lua_mg_Layer_isAccelerometerEnabled,
                      [](LayerInputSettings* s) { return s->flag(kAccelerometerEnabled); }, pushFlag);
}

int lua_mg_Layer_setAccelerometerInterval(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Layer_setAccelerometerInterval);
    // The layer is checked but not used, because the interval is set on the device as a whole.
    call.self<Layer>();
    call.count(1);
    mg::Device::setAccelerometerInterval(static_cast<float>(call.number(2)));
    return call.results(0);
}

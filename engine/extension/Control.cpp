/*
 * Implements the base control. It keeps the enabled, selected and highlighted flags and lays
 * itself out again whenever one is set. It turns an event mask into a call to the native callback
 * followed by a script event. Touch delivery starts when the control enters the scene and stops
 * when it leaves. The base onTouchBegan refuses every touch, so only subclasses that override it
 * react, using acceptsTouch to combine the enabled flag, the visibility of the whole ancestor
 * chain and the bounding-box test.
 */
#include "engine/extension/Control.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/RefHold.h"
#include "engine/base/ScriptSupport.h"
#include "engine/runtime/Touch.h"

namespace mg {
namespace extension {

Control* Control::create() {
    return initAutoreleased(new Control(), [](Control* control) { return control->init(); });
}

Control::~Control() {
    // Handlers may be filed on a control that scripts never saw (one a loader
    // made): they go with it too, as those of pushed objects do.
    if (_luaID == 0)
        if (ScriptEngineProtocol* engine = ScriptEngineManager::getInstance()->getScriptEngine())
            engine->dropScriptObject(this);
}

bool Control::init() {
    if (!Layer::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    return true;
}

void Control::setEnabled(bool enabled) {
    // Each setter calls needsLayout even when the value does not change, so a subclass redraws for
    // the current state every time.
    _enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    _selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    needsLayout();
}

Control::State Control::getState() const {
    // With enabled, highlighted and selected all set, the result is HIGH_LIGHTED, because the
    // highlight is checked before the selection.
    if (!_enabled) return State::DISABLED;
    if (_highlighted) return State::HIGH_LIGHTED;
    return _selected ? State::SELECTED : State::NORMAL;
}

void Control::sendActionsForControlEvents(EventType controlEvents) {
    // Handlers may drop the control, or replace the callback.
    RefHold hold(this);
    // The callback is copied before it is called, so a handler that replaces _eventCallback does
    // not destroy the function while it is running.
    if (auto callback = _eventCallback) callback(this, controlEvents);
    ScriptEngineProtocol* engine = ScriptEngineManager::getInstance()->getScriptEngine();
    if (!engine) return;
    int mask = static_cast<int>(controlEvents);
    // The record points at the local mask, which stays alive until dispatchScriptEvent returns.
    ObjectValueRecord data(this, &mask);
    EngineEventRecord record(EngineEventKind::Control, &data);
    engine->dispatchScriptEvent(&record);
}

bool Control::hasVisibleParents() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Control::isTouchInside(Touch* touch) const {
    if (!touch || !getParent()) return false;
    // The bounding box is in the parent's space, so the touch is converted into the parent's space
    // and not the control's. A control without a parent never counts as touched.
    return getBoundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
}

Vec2 Control::getTouchLocation(Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

bool Control::acceptsTouch(Touch* touch) const { return _enabled && hasVisibleParents() && isTouchInside(touch); }

bool Control::onTouchBegan(Touch*, Event*) { return false; }

void Control::onEnter() {
    Layer::onEnter();
    // Touches start only after the layer has entered and stop before it exits, so no touch reaches
    // a control that is off the scene.
    startTouches(this, true);
}

void Control::onExit() {
    stopTouches(this);
    Layer::onExit();
}

}  // namespace extension
}  // namespace mg

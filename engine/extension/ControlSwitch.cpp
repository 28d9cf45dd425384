/*
 * An on/off switch made of up to six child nodes kept in _parts, one slot per Part value. The
 * create functions build the switch and run initWithMaskSprite through initAutoreleased.
 * initWithMaskSprite holds each part as a child, sizes the switch to the mask and starts it on,
 * with the thumb at the right edge. A touch records its starting x, and each move drags the thumb
 * through layoutThumb. finishTouch then picks the new state: the side of the midpoint for a drag,
 * or the opposite state for a tap. setOn always lays the thumb out again but sends VALUE_CHANGED
 * only when the state really flips.
 */
#include "engine/extension/ControlSwitch.h"

#include <algorithm>

#include "engine/2d/labels/Label.h"
#include "engine/2d/nodes/HeldChild.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"

namespace mg {
namespace extension {
namespace {

// The values index _parts, and each index is also passed to holdChild as its z argument, so the
// mask gets 0 and the off label 5.
enum Part { kMask, kOn, kOff, kThumb, kOnLabel, kOffLabel };

}  // namespace

ControlSwitch* ControlSwitch::create(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite, Sprite* thumbSprite) {
    return create(maskSprite, onSprite, offSprite, thumbSprite, nullptr, nullptr);
}

ControlSwitch* ControlSwitch::create(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite, Sprite* thumbSprite,
                                     Label* onLabel, Label* offLabel) {
    return initAutoreleased(new ControlSwitch(), [&](ControlSwitch* control) {
        return control->initWithMaskSprite(maskSprite, onSprite, offSprite, thumbSprite, onLabel, offLabel);
    });
}

ControlSwitch::~ControlSwitch() {
    // Gives back the retains taken when the parts were held; slots left empty by absent labels
    // stay null.
    for (Node*& part : _parts) MG_SAFE_RELEASE_NULL(part);
}

bool ControlSwitch::initWithMaskSprite(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite, Sprite* thumbSprite) {
    return initWithMaskSprite(maskSprite, onSprite, offSprite, thumbSprite, nullptr, nullptr);
}

bool ControlSwitch::initWithMaskSprite(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite, Sprite* thumbSprite,
                                       Label* onLabel, Label* offLabel) {
    // The labels may be null but the four sprites may not. Control::init only runs once the null
    // checks have passed.
    if (!maskSprite || !onSprite || !offSprite || !thumbSprite || !Control::init()) return false;
    // The old parts' exit handlers may let the switch or the mask go.
    RefHold hold(this), holdMask(maskSprite);
    Node* parts[6] = {maskSprite, onSprite, offSprite, thumbSprite, onLabel, offLabel};
    // A null label empties its slot and lets go of any label held before. A part that already has
    // a parent is retained but not moved under the switch.
    for (int i = 0; i < 6; ++i) holdChild(this, _parts[i], parts[i], i);
    // The switch takes the mask's size, so the thumb's range is 0 to the mask's width.
    setContentSize(maskSprite->getContentSize());
    _on = true;
    layoutThumb(_contentSize.width);
    return true;
}

void ControlSwitch::layoutThumb(float x) {
    // Example with width 80: x of -10 becomes 0 and x of 95 becomes 80. The on and off parts
    // follow _on, not the thumb's x, so they do not change while dragging until finishTouch calls
    // setOn.
    x = std::min(std::max(x, 0.0f), _contentSize.width);
    if (_parts[kThumb]) _parts[kThumb]->setPosition(x, _contentSize.height / 2);
    if (_parts[kOn]) _parts[kOn]->setVisible(_on);
    if (_parts[kOff]) _parts[kOff]->setVisible(!_on);
    if (_parts[kOnLabel]) _parts[kOnLabel]->setVisible(_on);
    if (_parts[kOffLabel]) _parts[kOffLabel]->setVisible(!_on);
}

void ControlSwitch::setOn(bool isOn, bool animated) {
    // This is computed before _on is overwritten. The layout still runs when nothing changed, so a
    // drag released on the same side snaps the thumb back to its end.
    const bool changed = isOn != _on;
    _on = isOn;
    _animated = animated;
    layoutThumb(_on ? _contentSize.width : 0.0f);
    if (changed) sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

bool ControlSwitch::onTouchBegan(Touch* touch, Event*) {
    if (!acceptsTouch(touch)) return false;
    _moved = false;
    // Compared with later x values to tell a tap from a drag.
    _initialTouchX = locationFromTouch(touch).x;
    setHighlighted(true);
    return true;
}

void ControlSwitch::onTouchMoved(Touch* touch, Event*) {
    const float x = locationFromTouch(touch).x;
    // Any difference at all, even a fraction of a point, makes the touch a drag.
    if (x != _initialTouchX) _moved = true;
    layoutThumb(x);
}

void ControlSwitch::finishTouch(Touch* touch) {
    setHighlighted(false);
    // Example with width 80: a release at x 50 is past 40 and turns the switch on, while a release
    // at exactly 40 turns it off.
    if (_moved)
        setOn(locationFromTouch(touch).x > _contentSize.width / 2, true);
    else
        setOn(!_on, true);
}

void ControlSwitch::onTouchEnded(Touch* touch, Event*) { finishTouch(touch); }
// A cancelled touch is finished exactly like an ended one, so it also sets the state.
void ControlSwitch::onTouchCancelled(Touch* touch, Event*) { finishTouch(touch); }

}  // namespace extension
}  // namespace mg

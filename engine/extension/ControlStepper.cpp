/*
 * Steps a double value down or up from touches on two side-by-side sprites with labels over them.
 * init places the parts and sizes the control. onTouchBegan picks the part under the touch, steps
 * once and starts a scheduled autorepeat that calls step while the part is held. step goes through
 * setValueWithSendingEvent, which clamps or wraps and sends VALUE_CHANGED only when continuous;
 * otherwise the end of a touch that stayed inside sends it once. Leaving the control stops the
 * repeat and clears the part until the touch comes back.
 */
#include "engine/extension/ControlStepper.h"

#include <climits>

#include "engine/2d/labels/Label.h"
#include "engine/2d/nodes/HeldChild.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/runtime/Touch.h"

namespace mg {
namespace extension {
namespace {

// Names the scheduled repeat so that stopAutorepeat can unschedule it by the same key.
const char* const kAutorepeatKey = "ControlStepper.autorepeat";
// Seconds between repeats; the first comes after three of them.
const float kAutorepeatDelta = 0.15f;
// Repeats before every one of them steps (before that, every third steps).
const int kAutorepeatIncreaseAfter = 10;

}  // namespace

ControlStepper* ControlStepper::create(Sprite* minusSprite, Sprite* plusSprite) {
    return initAutoreleased(new ControlStepper(), [&](ControlStepper* stepper) {
        return stepper->initWithMinusSpriteAndPlusSprite(minusSprite, plusSprite);
    });
}

ControlStepper::~ControlStepper() {
    MG_SAFE_RELEASE(_minusSprite);
    MG_SAFE_RELEASE(_plusSprite);
    MG_SAFE_RELEASE(_minusLabel);
    MG_SAFE_RELEASE(_plusLabel);
}

bool ControlStepper::initWithMinusSpriteAndPlusSprite(Sprite* minusSprite, Sprite* plusSprite) {
    if (!minusSprite || !plusSprite || !Control::init()) return false;
    // The old parts' exit handlers may let the stepper or the sprites go, or
    // replace the labels.
    RefHold hold(this), holdMinus(minusSprite), holdPlus(plusSprite);
    setMinusSprite(minusSprite);
    setPlusSprite(plusSprite);
    setMinusLabel(Label::createWithSystemFont("-", "Courier-Bold", 40));
    setPlusLabel(Label::createWithSystemFont("+", "Courier-Bold", 40));
    // A 60 by 40 minus and a 50 by 44 plus put the minus at (30, 20) and the plus at (85, 20), and
    // size the stepper 110 by 44. The labels then take their sprites' positions.
    const Size minus = minusSprite->getContentSize(), plus = plusSprite->getContentSize();
    minusSprite->setPosition(minus.width / 2, minus.height / 2);
    plusSprite->setPosition(minus.width + plus.width / 2, minus.height / 2);
    if (_minusLabel) _minusLabel->setPosition(minusSprite->getPosition());
    if (_plusLabel) _plusLabel->setPosition(plusSprite->getPosition());
    setContentSize(Size(minus.width + plus.width, minus.height > plus.height ? minus.height : plus.height));
    return true;
}

void ControlStepper::setMinusSprite(Sprite* sprite) { holdChild(this, _minusSprite, sprite, 0); }
void ControlStepper::setPlusSprite(Sprite* sprite) { holdChild(this, _plusSprite, sprite, 0); }
void ControlStepper::setMinusLabel(Label* label) { holdChild(this, _minusLabel, label, 1); }
void ControlStepper::setPlusLabel(Label* label) { holdChild(this, _plusLabel, label, 1); }

void ControlStepper::setValueWithSendingEvent(double value, bool send) {
    // Out-of-range values go to the nearer end, or with wrapping to the far end. Over 0 to 100,
    // stepping 0 down by 1 gives -1, which becomes 0, or 100 when wrapping. Values inside the
    // range are kept without snapping to the step.
    if (value < _minimumValue) value = _wraps ? _maximumValue : _minimumValue;
    else if (value > _maximumValue) value = _wraps ? _minimumValue : _maximumValue;
    _value = value;
    if (send) sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlStepper::setMinimumValue(double minimumValue) {
    // The negated test also refuses NaN, since every comparison with it is false.
    if (!(minimumValue < _maximumValue)) return;
    _minimumValue = minimumValue;
    setValue(_value);
}

void ControlStepper::setMaximumValue(double maximumValue) {
    if (!(maximumValue > _minimumValue)) return;
    _maximumValue = maximumValue;
    setValue(_value);
}

void ControlStepper::setStepValue(double stepValue) {
    if (stepValue > 0) _stepValue = stepValue;
}

void ControlStepper::step() {
    // Only a touched part steps; NONE leaves the value alone. The event goes out here only when
    // continuous.
    if (_touchedPart == Part::MINUS)
        setValueWithSendingEvent(_value - _stepValue, _continuous);
    else if (_touchedPart == Part::PLUS)
        setValueWithSendingEvent(_value + _stepValue, _continuous);
}

void ControlStepper::startAutorepeat() {
    // Starts at -1 so the first call makes the count 0.
    _autorepeatCount = -1;
    schedule(
        [this](float) {
            // Calls with counts 0, 3, 6 and 9 step and the others are skipped. From 10 on, every
            // call steps, so holding a part speeds it up.
            if (++_autorepeatCount < kAutorepeatIncreaseAfter && _autorepeatCount % 3 != 0) return;
            step();
        },
        kAutorepeatDelta, UINT_MAX, kAutorepeatDelta * 3, kAutorepeatKey);
}

void ControlStepper::stopAutorepeat() { unschedule(kAutorepeatKey); }

void ControlStepper::updateLayoutUsingTouchLocation(const Vec2& location) {
    const float minusWidth = _minusSprite ? _minusSprite->getContentSize().width : 0.0f;
    // A part whose end the value has reached is not chosen, so it is neither greyed nor stepped.
    if (location.x < minusWidth && _value > _minimumValue)
        _touchedPart = Part::MINUS;
    else if (location.x >= minusWidth && _value < _maximumValue)
        _touchedPart = Part::PLUS;
    else
        _touchedPart = Part::NONE;
    if (_minusSprite) _minusSprite->setColor(_touchedPart == Part::MINUS ? Color3B::GRAY : Color3B::WHITE);
    if (_plusSprite) _plusSprite->setColor(_touchedPart == Part::PLUS ? Color3B::GRAY : Color3B::WHITE);
}

bool ControlStepper::onTouchBegan(Touch* touch, Event*) {
    if (!acceptsTouch(touch)) return false;
    updateLayoutUsingTouchLocation(getTouchLocation(touch));
    _touchInside = true;
    // One step happens at once; the repeat only adds to it while the part is held.
    step();
    if (_autorepeat) startAutorepeat();
    return true;
}

void ControlStepper::onTouchMoved(Touch* touch, Event*) {
    // Each move inside picks the part again, so sliding from minus onto plus switches the
    // direction of the repeat.
    if (isTouchInside(touch)) {
        updateLayoutUsingTouchLocation(getTouchLocation(touch));
        if (!_touchInside) {
            _touchInside = true;
            // Coming back restarts the repeat with its count reset, so its slow start runs again.
            if (_autorepeat) startAutorepeat();
        }
    } else {
        // With the part cleared, step does nothing until the touch returns.
        _touchInside = false;
        _touchedPart = Part::NONE;
        if (_autorepeat) stopAutorepeat();
    }
}

void ControlStepper::onTouchEnded(Touch*, Event*) {
    if (_minusSprite) _minusSprite->setColor(Color3B::WHITE);
    if (_plusSprite) _plusSprite->setColor(Color3B::WHITE);
    if (_autorepeat) stopAutorepeat();
    // A non-continuous stepper sends one event here, and only when the touch ended inside. A
    // continuous one has already sent one per step.
    if (_touchInside && !_continuous) sendActionsForControlEvents(EventType::VALUE_CHANGED);
    _touchInside = false;
    _touchedPart = Part::NONE;
}

}  // namespace extension
}  // namespace mg

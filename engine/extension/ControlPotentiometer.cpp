/*
 * Turns touches around a centre into a float value and shows it through a progress timer and a
 * rotated thumb. create makes the three parts from files, and init adopts them, centres them on
 * the track's size and resets the range to 0 to 1. Touch handlers convert each touch into the
 * parent's space, because the knob's own position serves as the centre. potentiometerMoved turns
 * the angle swept since _previousLocation into a change of value, and setValue clamps it, redraws
 * both parts and sends VALUE_CHANGED.
 */
#include "engine/extension/ControlPotentiometer.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/nodes/HeldChild.h"
#include "engine/2d/nodes/ProgressTimer.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/RefHold.h"
#include "engine/runtime/Touch.h"

namespace mg {
namespace extension {

ControlPotentiometer* ControlPotentiometer::create(const char* backgroundFile, const char* progressFile,
                                                   const char* thumbFile) {
    // A missing progress sprite passes a null timer, so init returns false.
    Sprite* progress = Sprite::create(progressFile);
    return initAutoreleased(new ControlPotentiometer(), [&](ControlPotentiometer* knob) {
        return knob->initWithTrackSprite_ProgressTimer_ThumbSprite(
            Sprite::create(backgroundFile), progress ? ProgressTimer::create(progress) : nullptr, Sprite::create(thumbFile));
    });
}

ControlPotentiometer::~ControlPotentiometer() {
    MG_SAFE_RELEASE(_trackSprite);
    MG_SAFE_RELEASE(_progressTimer);
    MG_SAFE_RELEASE(_thumbSprite);
}

bool ControlPotentiometer::initWithTrackSprite_ProgressTimer_ThumbSprite(Sprite* trackSprite,
                                                                         ProgressTimer* progressTimer,
                                                                         Sprite* thumbSprite) {
    // The null checks come before Control::init, so a missing part fails without initialising the
    // control.
    if (!trackSprite || !progressTimer || !thumbSprite || !Control::init()) return false;
    // The old parts' exit handlers may let the knob or the parts given go.
    RefHold hold(this), holdTrack(trackSprite), holdProgress(progressTimer), holdThumb(thumbSprite);
    holdChild(this, _trackSprite, trackSprite, 0);
    setProgressTimer(progressTimer);
    setThumbSprite(thumbSprite);
    setContentSize(trackSprite->getContentSize());
    // All three parts sit at the centre of the track's size.
    const Vec2 centre(_contentSize.width / 2, _contentSize.height / 2);
    for (Node* part : {static_cast<Node*>(trackSprite), static_cast<Node*>(progressTimer), static_cast<Node*>(thumbSprite)})
        part->setPosition(centre);
    _minimumValue = 0.0f;
    _maximumValue = 1.0f;
    // setValue already draws the parts at 0 and sends VALUE_CHANGED during init.
    setValue(_minimumValue);
    return true;
}

void ControlPotentiometer::setThumbSprite(Sprite* sprite) { holdChild(this, _thumbSprite, sprite, 2); }
void ControlPotentiometer::setProgressTimer(ProgressTimer* timer) { holdChild(this, _progressTimer, timer, 1); }

void ControlPotentiometer::setValue(float value) {
    // The value is clamped, then mapped to a fraction of the range. With 0 to 10 and a value of
    // 2.5 the fraction is 0.25, so the timer shows 25 percent and the thumb turns 90 degrees.
    _value = std::min(std::max(value, _minimumValue), _maximumValue);
    const float range = _maximumValue - _minimumValue;
    const float percent = range > 0 ? (_value - _minimumValue) / range : 0.0f;
    if (_progressTimer) _progressTimer->setPercentage(percent * 100.0f);
    if (_thumbSprite) _thumbSprite->setRotation(percent * 360.0f);
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlPotentiometer::setMinimumValue(float minimumValue) {
    _minimumValue = minimumValue;
    // With 0 to 1, a minimum of 5 lifts the maximum to 6. setValue then pulls the value up to 5
    // and sends VALUE_CHANGED.
    if (_minimumValue >= _maximumValue) _maximumValue = _minimumValue + 1.0f;
    setValue(_value);
}

void ControlPotentiometer::setMaximumValue(float maximumValue) {
    _maximumValue = maximumValue;
    if (_maximumValue <= _minimumValue) _minimumValue = _maximumValue - 1.0f;
    setValue(_value);
}

float ControlPotentiometer::distanceBetweenPointAndPoint(Vec2 point1, Vec2 point2) const {
    return std::hypot(point2.x - point1.x, point2.y - point1.y);
}

float ControlPotentiometer::angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint(
    Vec2 beginLineA, Vec2 endLineA, Vec2 beginLineB, Vec2 endLineB) const {
    // atan2 of (dx, dy): angles grow clockwise from the y axis.
    const double a = std::atan2(endLineA.x - beginLineA.x, endLineA.y - beginLineA.y);
    const double b = std::atan2(endLineB.x - beginLineB.x, endLineB.y - beginLineB.y);
    return static_cast<float>((a - b) * 180.0 / M_PI);
}

void ControlPotentiometer::potentiometerBegan(Vec2 location) {
    setSelected(true);
    _previousLocation = location;
}

void ControlPotentiometer::potentiometerMoved(Vec2 location) {
    RefHold hold(this);  // the value's handlers may let the knob go
    const Vec2 centre = getPosition();
    float angle = angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint(centre, location, centre,
                                                                                    _previousLocation);
    // Folding takes the shorter way round. A previous direction of 170 and a new one of -170 give
    // -340, folded to +20: a small clockwise turn rather than almost a whole one back.
    if (angle > 180.0f)
        angle -= 360.0f;
    else if (angle < -180.0f)
        angle += 360.0f;
    // One full turn covers the whole range. A turn of 20 degrees over 0 to 10 adds 20/360 x 10,
    // about 0.56, before clamping.
    setValue(_value + angle / 360.0f * (_maximumValue - _minimumValue));
    // This is stored after setValue so the next move measures from here. The hold above keeps the
    // knob alive for this write.
    _previousLocation = location;
}

void ControlPotentiometer::potentiometerEnded(Vec2) { setSelected(false); }

Vec2 ControlPotentiometer::touchInParent(Touch* touch) const {
    // The touch is converted into the parent's space, where getPosition is the centre used by
    // isTouchInside and potentiometerMoved. Without a parent, the touch's location is used as it
    // is.
    return getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool ControlPotentiometer::isTouchInside(Touch* touch) const {
    if (!touch) return false;
    // Inside means within a circle of half the smaller side: a 100 by 80 knob accepts touches less
    // than 40 from its position.
    return distanceBetweenPointAndPoint(getPosition(), touchInParent(touch)) <
           std::min(_contentSize.width, _contentSize.height) / 2;
}

bool ControlPotentiometer::onTouchBegan(Touch* touch, Event*) {
    // acceptsTouch decides whether a turn starts; only then is the start location recorded.
    if (!acceptsTouch(touch)) return false;
    potentiometerBegan(touchInParent(touch));
    return true;
}

void ControlPotentiometer::onTouchMoved(Touch* touch, Event*) { potentiometerMoved(touchInParent(touch)); }
void ControlPotentiometer::onTouchEnded(Touch* touch, Event*) { potentiometerEnded(touchInParent(touch)); }

}  // namespace extension
}  // namespace mg

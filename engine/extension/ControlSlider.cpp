/*
 * Maps horizontal touches on a background sprite to a float value and lays out the thumb, selected
 * thumb and progress sprites from it. The create overloads build or take the sprites and run
 * initWithSprites. It adopts the parts, sizes the slider to the background and resets both the
 * full and the allowed ranges to 0 to 1. Touches go through locationFromTouch and valueForLocation
 * into setValue. setValue clamps to the allowed range, calls needsLayout to move the thumbs and
 * scale the progress, and sends VALUE_CHANGED.
 */
#include "engine/extension/ControlSlider.h"

#include <algorithm>

#include "engine/2d/nodes/HeldChild.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/runtime/Touch.h"

namespace mg {
namespace extension {

ControlSlider* ControlSlider::create(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite) {
    return initAutoreleased(new ControlSlider(), [&](ControlSlider* slider) {
        return slider->initWithSprites(backgroundSprite, progressSprite, thumbSprite);
    });
}

ControlSlider* ControlSlider::create(const char* bgFile, const char* progressFile, const char* thumbFile) {
    // Files that fail to load give null sprites, which make initWithSprites return false.
    return create(Sprite::create(bgFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

ControlSlider* ControlSlider::create(const char* bgFile, const char* progressFile, const char* thumbFile,
                                     const char* selectedThumbSpriteFile) {
    return create(Sprite::create(bgFile), Sprite::create(progressFile), Sprite::create(thumbFile),
                  Sprite::create(selectedThumbSpriteFile));
}

ControlSlider* ControlSlider::create(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite,
                                     Sprite* selectedThumbSprite) {
    return initAutoreleased(new ControlSlider(), [&](ControlSlider* slider) {
        return slider->initWithSprites(backgroundSprite, progressSprite, thumbSprite, selectedThumbSprite);
    });
}

ControlSlider::~ControlSlider() {
    MG_SAFE_RELEASE(_backgroundSprite);
    MG_SAFE_RELEASE(_progressSprite);
    MG_SAFE_RELEASE(_thumbSprite);
    MG_SAFE_RELEASE(_selectedThumbSprite);
}

bool ControlSlider::initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite) {
    // With no separate selected thumb, the ordinary thumb stands in for it.
    return initWithSprites(backgroundSprite, progressSprite, thumbSprite, thumbSprite);
}

bool ControlSlider::initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite,
                                    Sprite* selectedThumbSprite) {
    if (!backgroundSprite || !progressSprite || !thumbSprite || !Control::init()) return false;
    // The old parts' exit handlers may let the slider or the sprites go.
    RefHold hold(this), holdBackground(backgroundSprite);
    setBackgroundSprite(backgroundSprite);
    setProgressSprite(progressSprite);
    setThumbSprite(thumbSprite);
    // The selected thumb is only retained through replaceRetained; it is not passed to holdChild
    // like the other three.
    setSelectedThumbSprite(selectedThumbSprite ? selectedThumbSprite : thumbSprite);
    setContentSize(backgroundSprite->getContentSize());
    _minimumValue = _minimumAllowedValue = 0.0f;
    _maximumValue = _maximumAllowedValue = 1.0f;
    // The value is set directly rather than through setValue, so init sends no VALUE_CHANGED.
    // needsLayout still places the thumb at the left end.
    _value = 0.0f;
    needsLayout();
    return true;
}

void ControlSlider::setBackgroundSprite(Sprite* sprite) { holdChild(this, _backgroundSprite, sprite, 0); }
void ControlSlider::setProgressSprite(Sprite* sprite) { holdChild(this, _progressSprite, sprite, 1); }
void ControlSlider::setThumbSprite(Sprite* sprite) { holdChild(this, _thumbSprite, sprite, 2); }

void ControlSlider::setSelectedThumbSprite(Sprite* sprite) {
    replaceRetained(_selectedThumbSprite, sprite);
}

void ControlSlider::setValue(float value) {
    // Clamps to the allowed range, not to the minimum and maximum, so a narrower allowed range
    // stops the thumb short of the ends.
    _value = std::min(std::max(value, _minimumAllowedValue), _maximumAllowedValue);
    needsLayout();
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlSlider::setMinimumValue(float minimumValue) {
    _minimumValue = minimumValue;
    _minimumAllowedValue = minimumValue;
    // With 0 to 1, a minimum of 2 makes the maximum and allowed maximum 3 and the allowed minimum
    // 2. setValue then pulls the value up to 2.
    if (_minimumValue >= _maximumValue) _maximumValue = _maximumAllowedValue = _minimumValue + 1.0f;
    setValue(_value);
}

void ControlSlider::setMaximumValue(float maximumValue) {
    _maximumValue = maximumValue;
    _maximumAllowedValue = maximumValue;
    if (_maximumValue <= _minimumValue) _minimumValue = _minimumAllowedValue = _maximumValue - 1.0f;
    setValue(_value);
}

Vec2 ControlSlider::locationFromTouch(Touch* touch) const {
    Vec2 location = getTouchLocation(touch);
    // Only x is clamped. On a 200-wide slider a touch at -15 counts as 0 and one at 250 as 200, so
    // drags past the ends give the minimum or maximum.
    location.x = std::min(std::max(location.x, 0.0f), _contentSize.width);
    return location;
}

bool ControlSlider::isTouchInside(Touch* touch) const {
    if (!touch) return false;
    const Vec2 location = getTouchLocation(touch);
    // The box is the content size in the slider's own space.
    return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(location);
}

float ControlSlider::valueForLocation(const Vec2& location) const {
    const float percent = _contentSize.width > 0 ? location.x / _contentSize.width : 0.0f;
    // On a 200-wide slider over 0 to 10, x = 50 gives 0.25 of the range, so 2.5.
    return _minimumValue + percent * (_maximumValue - _minimumValue);
}

void ControlSlider::needsLayout() {
    // Without a thumb nothing is laid out, the progress sprite included.
    if (!_thumbSprite) return;
    const float range = _maximumValue - _minimumValue;
    const float percent = range > 0 ? (_value - _minimumValue) / range : 0.0f;
    const float x = percent * _contentSize.width;
    const float y = _contentSize.height / 2;
    _thumbSprite->setPosition(x, y);
    if (_selectedThumbSprite) _selectedThumbSprite->setPosition(x, y);
    // The progress sprite shows the fraction by its x scale. A value of 2.5 over 0 to 10 on a
    // 200-wide slider puts both thumbs at x = 50 and scales it to 0.25.
    if (_progressSprite) _progressSprite->setScaleX(percent);
}

bool ControlSlider::onTouchBegan(Touch* touch, Event*) {
    if (!acceptsTouch(touch)) return false;
    setSelected(true);
    setValue(valueForLocation(locationFromTouch(touch)));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*) { setValue(valueForLocation(locationFromTouch(touch))); }

void ControlSlider::onTouchEnded(Touch* touch, Event*) {
    // The final location sets the value before selection is cleared.
    setValue(valueForLocation(locationFromTouch(touch)));
    setSelected(false);
}

}  // namespace extension
}  // namespace mg

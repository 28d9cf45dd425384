/*
 * Maps a touch on a background square to saturation across and brightness up, each clamped to 0 to
 * 1, and moves the slider sprite to match. init builds the four sprites through pickerSprite at
 * the start position and sets the starting values. Touches are tested and converted through
 * pickerBox and pickerTouch on the background. Every change of value goes through
 * setSaturationAndBrightness, which sends VALUE_CHANGED.
 */
#include "engine/extension/ControlSaturationBrightnessPicker.h"

#include <algorithm>

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/extension/PickerSprites.h"

namespace mg {
namespace extension {
namespace {

// Clamps to 0 to 1, so a touch beyond the square's edge ends up at 0 or 1.
float unit(float value) { return std::min(std::max(value, 0.0f), 1.0f); }

}  // namespace

ControlSaturationBrightnessPicker* ControlSaturationBrightnessPicker::create(Node* target, Vec2 pos) {
    return initAutoreleased(new ControlSaturationBrightnessPicker(), [&](ControlSaturationBrightnessPicker* picker) {
        return picker->initWithTargetAndPos(target, pos);
    });
}

ControlSaturationBrightnessPicker::~ControlSaturationBrightnessPicker() {
    for (Sprite*& sprite : _sprites) MG_SAFE_RELEASE_NULL(sprite);
}

bool ControlSaturationBrightnessPicker::initWithTargetAndPos(Node* target, Vec2 pos) {
    if (!Control::init()) return false;
    // The target may be a sprite of the picker's own, released on the way;
    // an old sprite may be the picker's last owner.
    RefHold hold(target), holdThis(this);
    _startPos = pos;
    const char* const names[] = {"colourPickerBackground.png", "colourPickerOverlay.png", "colourPickerShadow.png",
                                 "colourPicker.png"};
    // The names follow the order of _sprites, so index 3 is the slider, the only one asked for at
    // 8 by 8.
    for (int i = 0; i < 4; ++i)
        replaceRetained(_sprites[i], pickerSprite(target, names[i], pos, i == 3 ? Size(8, 8) : Size(128, 128)));
    setContentSize(getBackground()->getContentSize());
    // Starts at no saturation and full brightness. This places the slider at the start's x and the
    // top of the background, and sends VALUE_CHANGED during init.
    setSaturationAndBrightness(0.0f, 1.0f);
    return true;
}

void ControlSaturationBrightnessPicker::setSaturationAndBrightness(float saturation, float brightness) {
    _saturation = unit(saturation);
    _brightness = unit(brightness);
    if (Sprite* background = getBackground()) {
        const Size size = background->getContentSize();
        // A 128 by 128 background with saturation 0.5 and brightness 0.25 puts the slider 64 right
        // of and 32 above the start position.
        getSlider()->setPosition(_startPos.x + _saturation * size.width, _startPos.y + _brightness * size.height);
    }
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

bool ControlSaturationBrightnessPicker::isTouchInside(Touch* touch) const {
    return touch && getBackground() && pickerBox(getBackground()).containsPoint(pickerTouch(getBackground(), touch));
}

void ControlSaturationBrightnessPicker::updateFromTouch(Touch* touch) {
    const Rect box = pickerBox(getBackground());
    const Vec2 point = pickerTouch(getBackground(), touch);
    // A zero-sized box gives 0 instead of dividing by zero; points outside the box are clamped by
    // the setter.
    setSaturationAndBrightness(box.size.width > 0 ? (point.x - box.origin.x) / box.size.width : 0.0f,
                               box.size.height > 0 ? (point.y - box.origin.y) / box.size.height : 0.0f);
}

bool ControlSaturationBrightnessPicker::onTouchBegan(Touch* touch, Event*) {
    if (!_enabled || !isTouchInside(touch)) return false;
    updateFromTouch(touch);
    return true;
}

void ControlSaturationBrightnessPicker::onTouchMoved(Touch* touch, Event*) {
    // Drags that leave the square still update, and the setter holds them at its edge.
    if (getBackground()) updateFromTouch(touch);
}

}  // namespace extension
}  // namespace mg

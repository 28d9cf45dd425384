/*
 * Implements the hue bar. It holds retained background and slider sprites and keeps the hue both
 * as a fraction from 0 to 1 and in degrees. The touch handlers turn the vertical touch position
 * into that fraction. Each change moves the slider and sends VALUE_CHANGED, and the start position
 * saved at setup places the slider.
 */
#include "engine/extension/ControlHuePicker.h"

#include <algorithm>

#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/extension/PickerSprites.h"
#include "engine/runtime/Touch.h"

namespace mg {
namespace extension {

ControlHuePicker* ControlHuePicker::create(Node* target, Vec2 pos) {
    return initAutoreleased(new ControlHuePicker(),
                            [&](ControlHuePicker* picker) { return picker->initWithTargetAndPos(target, pos); });
}

ControlHuePicker::~ControlHuePicker() {
    MG_SAFE_RELEASE(_background);
    MG_SAFE_RELEASE(_slider);
}

bool ControlHuePicker::initWithTargetAndPos(Node* target, Vec2 pos) {
    if (!Control::init()) return false;
    // The target may be a sprite of the picker's own, released on the way;
    // an old sprite may be the picker's last owner.
    RefHold hold(target), holdThis(this);
    _startPos = pos;
    setBackground(pickerSprite(target, "huePickerBackground.png", pos, Size(16, 128)));
    setSlider(pickerSprite(target, "colourPicker.png", pos, Size(16, 4)));
    setContentSize(_background->getContentSize());
    // Starting at 0 puts the slider at the bottom and sends an initial VALUE_CHANGED.
    setHuePercentage(0.0f);
    return true;
}

void ControlHuePicker::setBackground(Sprite* sprite) { replaceRetained(_background, sprite); }
void ControlHuePicker::setSlider(Sprite* sprite) { replaceRetained(_slider, sprite); }

// Degrees are scaled to the fraction, so 90 gives 0.25; values outside 0 to 360 are clamped by
// setHuePercentage.
void ControlHuePicker::setHue(float value) { setHuePercentage(value / 360.0f); }

void ControlHuePicker::setHuePercentage(float value) {
    // The clamp means a touch above or below the bar pins the hue at 360 or 0.
    _huePercentage = std::min(std::max(value, 0.0f), 1.0f);
    _hue = _huePercentage * 360.0f;
    if (_slider && _background) {
        const Size size = _background->getContentSize();
        // The slider is centred across the bar and raised by the fraction of its height: 0.5 on a
        // 128-high bar puts it 64 above the start position.
        _slider->setPosition(_startPos.x + size.width / 2, _startPos.y + _huePercentage * size.height);
    }
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

bool ControlHuePicker::isTouchInside(Touch* touch) const {
    // The test is made against the background's box and not the control's bounding box.
    return touch && _background && pickerBox(_background).containsPoint(pickerTouch(_background, touch));
}

void ControlHuePicker::updateFromTouch(Touch* touch) {
    const float height = _background->getContentSize().height;
    const Vec2 point = pickerTouch(_background, touch);
    // A touch 32 above the bottom of a 128-high box gives 0.25, which is hue 90; a background of
    // zero height gives 0.
    setHuePercentage(height > 0 ? (point.y - pickerBox(_background).origin.y) / height : 0.0f);
}

bool ControlHuePicker::onTouchBegan(Touch* touch, Event*) {
    // A touch may begin only on the background, even though a drag may then leave it.
    if (!_enabled || !isTouchInside(touch)) return false;
    updateFromTouch(touch);
    return true;
}

void ControlHuePicker::onTouchMoved(Touch* touch, Event*) {
    // Moves update the hue wherever the touch goes, and the clamp keeps the slider within the bar.
    if (_background) updateFromTouch(touch);
}

}  // namespace extension
}  // namespace mg

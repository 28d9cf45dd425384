/*
 * Implements the colour picker. It holds a background sprite, a hue picker and a
 * saturation-brightness picker as retained children, and listens to the two pickers through event
 * callbacks that hold only a weak reference to it. Each change copies the picker's values into the
 * stored hue, saturation and brightness, converts them to RGB for the node's colour and sends
 * VALUE_CHANGED. The callbacks are cleared when a picker is replaced and when the colour picker is
 * destroyed.
 */
#include "engine/extension/ControlColourPicker.h"

#include <cmath>

#include "engine/2d/nodes/HeldChild.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/WeakPtr.h"
#include "engine/extension/ControlHuePicker.h"
#include "engine/extension/ControlSaturationBrightnessPicker.h"
#include "engine/extension/PickerSprites.h"

namespace mg {
namespace extension {
namespace {

// Hue in degrees, saturation and value from 0 to 1, to 8-bit RGB.
Color3B rgbFromHsv(float h, float s, float v) {
    // c is the chroma, x is the middle component and m is the amount added to all three so that
    // the largest reaches the value.
    const float c = v * s;
    const float x = c * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f));
    const float m = v - c;
    // For example, h 120, s 1 and v 1 give c 1; fmod(2, 2) is 0, so x is 0, m is 0 and the sector
    // is 2, whose row {0, c, x} gives 0,255,0.
    const int sector = static_cast<int>(h / 60.0f) % 6;
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    auto byte = [m](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255.0f)); };
    // A negative hue gives a negative sector, which falls back to the first row.
    const float* p = rgb[sector < 0 ? 0 : sector];
    return Color3B(byte(p[0]), byte(p[1]), byte(p[2]));
}

// Forwards a picker's events to the colour picker while it exists.
template <class Method>
Control::EventCallback forwardTo(ControlColourPicker* owner, Method method) {
    WeakPtr<ControlColourPicker> weak(owner);
    // The lambda holds only a weak reference, so a picker that outlives its owner forwards
    // nothing.
    return [weak, method](Control* sender, Control::EventType events) {
        if (ControlColourPicker* picker = weak.get()) (picker->*method)(sender, events);
    };
}

}  // namespace

ControlColourPicker* ControlColourPicker::create() {
    return initAutoreleased(new ControlColourPicker(), [](ControlColourPicker* picker) { return picker->init(); });
}

ControlColourPicker::~ControlColourPicker() {
    // The callbacks are cleared before release, so a picker kept alive elsewhere stops forwarding.
    if (_huePicker) _huePicker->setEventCallback(nullptr);
    if (_colourPicker) _colourPicker->setEventCallback(nullptr);
    MG_SAFE_RELEASE(_huePicker);
    MG_SAFE_RELEASE(_colourPicker);
    MG_SAFE_RELEASE(_background);
}

bool ControlColourPicker::init() {
    if (!Control::init()) return false;
    RefHold hold(this);  // the old parts' exit handlers may let the picker go
    // The hue bar and the square sit at fixed offsets on the panel, and the picker takes the
    // background's size when one was made.
    setBackground(pickerSprite(nullptr, "menuColourPanelBackground.png", Vec2::ZERO, Size(150, 150)));
    setHuePicker(ControlHuePicker::create(nullptr, Vec2(8, 8)));
    setcolourPicker(ControlSaturationBrightnessPicker::create(nullptr, Vec2(30, 8)));
    if (_background) setContentSize(_background->getContentSize());
    // The first update turns hue 0, saturation 0 and brightness 1 into white and announces it.
    updateColour();
    return true;
}

void ControlColourPicker::setBackground(Sprite* sprite) { holdChild(this, _background, sprite, 0); }

void ControlColourPicker::setHuePicker(ControlHuePicker* picker) {
    RefHold hold(this);  // the old picker's exit handlers may let this one go
    if (_huePicker) _huePicker->setEventCallback(nullptr);
    holdChild(this, _huePicker, picker, 1);
    // The new callback is attached only if holdChild actually stored the picker, so a picker it
    // did not take is not wired to this one.
    if (picker && picker == _huePicker)
        picker->setEventCallback(forwardTo(this, &ControlColourPicker::hueSliderValueChanged));
}

void ControlColourPicker::setcolourPicker(ControlSaturationBrightnessPicker* picker) {
    RefHold hold(this);  // the old picker's exit handlers may let this one go
    if (_colourPicker) _colourPicker->setEventCallback(nullptr);
    holdChild(this, _colourPicker, picker, 1);
    if (picker && picker == _colourPicker)
        picker->setEventCallback(forwardTo(this, &ControlColourPicker::colourSliderValueChanged));
}

void ControlColourPicker::hueSliderValueChanged(Ref*, EventType) {
    if (_huePicker) _hue = _huePicker->getHue();
    updateColour();
}

void ControlColourPicker::colourSliderValueChanged(Ref*, EventType) {
    if (_colourPicker) {
        _saturation = _colourPicker->getSaturation();
        _brightness = _colourPicker->getBrightness();
    }
    updateColour();
}

void ControlColourPicker::updateColour() {
    // A hue of 360, the top of the bar, is read as 0, so both ends of the bar give the same red.
    setColor(rgbFromHsv(_hue >= 360.0f ? 0.0f : _hue, _saturation, _brightness));
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

}  // namespace extension
}  // namespace mg

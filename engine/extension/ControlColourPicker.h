#pragma once
#include "engine/extension/Control.h"

namespace mg {
class Sprite;

namespace extension {
class ControlHuePicker;
class ControlSaturationBrightnessPicker;

// A hue bar beside a saturation-brightness square: a change in either sets
// the picker's colour and sends VALUE_CHANGED.
class ControlColourPicker : public Control {
public:
    static ControlColourPicker* create();
    ControlColourPicker() = default;
    ~ControlColourPicker() override;

    bool init() override;

    // The two pickers' events: the hue, or the saturation and brightness, change.
    void hueSliderValueChanged(Ref* sender, EventType controlEvent);
    void colourSliderValueChanged(Ref* sender, EventType controlEvent);

    void setHuePicker(ControlHuePicker* picker);
    ControlHuePicker* getHuePicker() const { return _huePicker; }
    void setcolourPicker(ControlSaturationBrightnessPicker* picker);
    ControlSaturationBrightnessPicker* getcolourPicker() const { return _colourPicker; }
    void setBackground(Sprite* sprite);
    Sprite* getBackground() const { return _background; }

protected:
    void updateColour();

    float _hue = 0.0f;
    float _saturation = 0.0f;
    float _brightness = 1.0f;
    ControlHuePicker* _huePicker = nullptr;  // retained, and children while set
    ControlSaturationBrightnessPicker* _colourPicker = nullptr;
    Sprite* _background = nullptr;
};

}  // namespace extension
}  // namespace mg

#pragma once
#include "engine/extension/Control.h"

namespace mg {
class Sprite;

namespace extension {

// A square of saturation (across) and brightness (up), both 0 to 1: its
// background, overlay, shadow and slider sprites are placed at a start
// position in a target node. A touch on the square moves the slider and
// sends VALUE_CHANGED.
class ControlSaturationBrightnessPicker : public Control {
public:
    static ControlSaturationBrightnessPicker* create(Node* target, Vec2 pos);
    ControlSaturationBrightnessPicker() = default;
    ~ControlSaturationBrightnessPicker() override;

    // Makes the square's sprites and adds them to the target (when given).
    virtual bool initWithTargetAndPos(Node* target, Vec2 pos);
    // Sets both values (each held within 0 to 1) and sends VALUE_CHANGED.
    void setSaturationAndBrightness(float saturation, float brightness);

    float getSaturation() const { return _saturation; }
    float getBrightness() const { return _brightness; }
    const Vec2& getStartPos() const { return _startPos; }
    Sprite* getBackground() const { return _sprites[0]; }
    Sprite* getOverlay() const { return _sprites[1]; }
    Sprite* getShadow() const { return _sprites[2]; }
    Sprite* getSlider() const { return _sprites[3]; }

    bool isTouchInside(Touch* touch) const override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

protected:
    void updateFromTouch(Touch* touch);

    float _saturation = 0.0f;
    float _brightness = 0.0f;
    Vec2 _startPos;
    Sprite* _sprites[4] = {};  // background, overlay, shadow, slider; retained
};

}  // namespace extension
}  // namespace mg

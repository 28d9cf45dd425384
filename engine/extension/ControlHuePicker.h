#pragma once
#include "engine/extension/Control.h"

namespace mg {
class Sprite;

namespace extension {

// A vertical hue bar: its background and slider sprites are placed at a
// start position in a target node. The hue runs from 0 to 360 degrees along
// the bar's height; a touch on the bar or a new hue moves the slider and
// sends VALUE_CHANGED.
class ControlHuePicker : public Control {
public:
    static ControlHuePicker* create(Node* target, Vec2 pos);
    ControlHuePicker() = default;
    ~ControlHuePicker() override;

    // Makes the bar's sprites and adds them to the target (when given).
    virtual bool initWithTargetAndPos(Node* target, Vec2 pos);

    virtual void setHue(float value);
    float getHue() const { return _hue; }
    // The hue as a fraction of a turn, held within 0 to 1.
    virtual void setHuePercentage(float value);
    float getHuePercentage() const { return _huePercentage; }
    const Vec2& getStartPos() const { return _startPos; }

    void setBackground(Sprite* sprite);
    Sprite* getBackground() const { return _background; }
    void setSlider(Sprite* sprite);
    Sprite* getSlider() const { return _slider; }

    bool isTouchInside(Touch* touch) const override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;

protected:
    void updateFromTouch(Touch* touch);

    float _hue = 0.0f;
    float _huePercentage = 0.0f;
    Vec2 _startPos;
    Sprite* _background = nullptr;  // retained
    Sprite* _slider = nullptr;
};

}  // namespace extension
}  // namespace mg

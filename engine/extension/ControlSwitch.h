#pragma once
#include "engine/extension/Control.h"

namespace mg {
class Label;
class Sprite;

namespace extension {

// An on/off switch: its mask, on, off and thumb sprites (and optional on and
// off labels) are children. A tap turns it over; a drag ends on the side the
// thumb was dropped on. A change sends VALUE_CHANGED.
class ControlSwitch : public Control {
public:
    static ControlSwitch* create(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite, Sprite* thumbSprite);
    static ControlSwitch* create(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite, Sprite* thumbSprite,
                                 Label* onLabel, Label* offLabel);
    ControlSwitch() = default;
    ~ControlSwitch() override;

    // False unless the four sprites are given.
    bool initWithMaskSprite(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite, Sprite* thumbSprite);
    bool initWithMaskSprite(Sprite* maskSprite, Sprite* onSprite, Sprite* offSprite, Sprite* thumbSprite,
                            Label* onLabel, Label* offLabel);

    void setOn(bool isOn) { setOn(isOn, false); }
    void setOn(bool isOn, bool animated);
    bool isOn() const { return _on; }
    bool hasMoved() const { return _moved; }
    bool isAnimated() const { return _animated; }
    // The touch in the switch's space.
    Vec2 locationFromTouch(Touch* touch) const { return getTouchLocation(touch); }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    void finishTouch(Touch* touch);
    void layoutThumb(float x);

    bool _on = true;
    bool _moved = false;
    bool _animated = false;
    float _initialTouchX = 0.0f;
    Node* _parts[6] = {};  // mask, on, off, thumb sprites, on and off labels; retained
};

}  // namespace extension
}  // namespace mg

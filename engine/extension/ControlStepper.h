#pragma once
#include "engine/extension/Control.h"

namespace mg {
class Label;
class Sprite;

namespace extension {

// A minus and a plus part side by side: a double value that a touch on a
// part steps down or up by the step value within the minimum and maximum
// (or round to the other end when it wraps). Held down, a part repeats.
// Every change sends VALUE_CHANGED (continuous) or the end of the touch does.
class ControlStepper : public Control {
public:
    enum class Part { MINUS, PLUS, NONE };

    static ControlStepper* create(Sprite* minusSprite, Sprite* plusSprite);
    ControlStepper() = default;
    ~ControlStepper() override;

    // False unless both sprites are given.
    virtual bool initWithMinusSpriteAndPlusSprite(Sprite* minusSprite, Sprite* plusSprite);

    virtual void setValue(double value) { setValueWithSendingEvent(value, true); }
    virtual void setValueWithSendingEvent(double value, bool send);
    double getValue() const { return _value; }
    // A minimum at or above the maximum (and the other way round) is refused.
    virtual void setMinimumValue(double minimumValue);
    virtual void setMaximumValue(double maximumValue);
    // Steps at or below 0 are refused.
    virtual void setStepValue(double stepValue);
    virtual void setWraps(bool wraps) { _wraps = wraps; }
    bool isContinuous() const { return _continuous; }

    void setMinusSprite(Sprite* sprite);
    Sprite* getMinusSprite() const { return _minusSprite; }
    void setPlusSprite(Sprite* sprite);
    Sprite* getPlusSprite() const { return _plusSprite; }
    void setMinusLabel(Label* label);
    Label* getMinusLabel() const { return _minusLabel; }
    void setPlusLabel(Label* label);
    Label* getPlusLabel() const { return _plusLabel; }

    // Steps the touched part every few frames while it is held.
    void startAutorepeat();
    void stopAutorepeat();
    // Marks the part under the location (in the stepper's space) as touched.
    void updateLayoutUsingTouchLocation(const Vec2& location);

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    void step();

    double _value = 0.0;
    double _minimumValue = 0.0;
    double _maximumValue = 100.0;
    double _stepValue = 1.0;
    bool _wraps = false;
    bool _continuous = true;
    bool _autorepeat = true;
    bool _touchInside = false;
    Part _touchedPart = Part::NONE;
    int _autorepeatCount = 0;
    Sprite* _minusSprite = nullptr;  // retained, and children while set
    Sprite* _plusSprite = nullptr;
    Label* _minusLabel = nullptr;
    Label* _plusLabel = nullptr;
};

}  // namespace extension
}  // namespace mg

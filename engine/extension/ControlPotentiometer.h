#pragma once
#include "engine/extension/Control.h"

namespace mg {
class ProgressTimer;
class Sprite;

namespace extension {

// A round knob: a float value between a minimum and a maximum, shown by the
// progress timer's percentage and the thumb's rotation. A touch that begins
// on the track turns the value by the angle it sweeps around the centre
// (one full turn covers the range); every change sends VALUE_CHANGED.
class ControlPotentiometer : public Control {
public:
    static ControlPotentiometer* create(const char* backgroundFile, const char* progressFile, const char* thumbFile);
    ControlPotentiometer() = default;
    ~ControlPotentiometer() override;

    // False unless the three are given.
    bool initWithTrackSprite_ProgressTimer_ThumbSprite(Sprite* trackSprite, ProgressTimer* progressTimer,
                                                       Sprite* thumbSprite);

    void setValue(float value);
    float getValue() const { return _value; }
    // A minimum at or above the maximum moves the maximum one above it (and
    // the other way round).
    void setMinimumValue(float minimumValue);
    float getMinimumValue() const { return _minimumValue; }
    void setMaximumValue(float maximumValue);
    float getMaximumValue() const { return _maximumValue; }

    void setThumbSprite(Sprite* sprite);
    Sprite* getThumbSprite() const { return _thumbSprite; }
    void setProgressTimer(ProgressTimer* timer);
    ProgressTimer* getProgressTimer() const { return _progressTimer; }
    void setPreviousLocation(const Vec2& location) { _previousLocation = location; }
    const Vec2& getPreviousLocation() const { return _previousLocation; }

    // The distance between two points.
    float distanceBetweenPointAndPoint(Vec2 point1, Vec2 point2) const;
    // The clockwise angle in degrees from the line p3-p4 to the line p1-p2.
    float angleInDegreesBetweenLineFromPoint_toPoint_toLineFromPoint_toPoint(Vec2 beginLineA, Vec2 endLineA,
                                                                             Vec2 beginLineB, Vec2 endLineB) const;
    // A turn that begins, goes on or ends at the location (in the parent's space).
    void potentiometerBegan(Vec2 location);
    void potentiometerMoved(Vec2 location);
    void potentiometerEnded(Vec2 location);

    bool isTouchInside(Touch* touch) const override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    Vec2 touchInParent(Touch* touch) const;

    float _value = 0.0f;
    float _minimumValue = 0.0f;
    float _maximumValue = 1.0f;
    Vec2 _previousLocation;
    Sprite* _trackSprite = nullptr;  // retained, and children while set
    ProgressTimer* _progressTimer = nullptr;
    Sprite* _thumbSprite = nullptr;
};

}  // namespace extension
}  // namespace mg

#pragma once
#include "engine/extension/Control.h"

namespace mg {
class Sprite;

namespace extension {

// A horizontal slider over its background sprite: a float value between a
// minimum and a maximum, held within the allowed range (by default the
// whole range). A touch that begins inside drags the thumb; every change of
// the value sends VALUE_CHANGED.
class ControlSlider : public Control {
public:
    static ControlSlider* create(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite);
    static ControlSlider* create(const char* bgFile, const char* progressFile, const char* thumbFile);
    static ControlSlider* create(const char* bgFile, const char* progressFile, const char* thumbFile,
                                 const char* selectedThumbSpriteFile);
    static ControlSlider* create(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite,
                                 Sprite* selectedThumbSprite);
    ControlSlider() = default;
    ~ControlSlider() override;

    // False unless the background, progress and thumb sprites are given.
    virtual bool initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite);
    virtual bool initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite,
                                 Sprite* selectedThumbSprite);

    virtual void setValue(float value);
    float getValue() const { return _value; }
    // A minimum at or above the maximum moves the maximum one above it (and
    // the other way round); both reset the allowed range.
    virtual void setMinimumValue(float minimumValue);
    float getMinimumValue() const { return _minimumValue; }
    virtual void setMaximumValue(float maximumValue);
    float getMaximumValue() const { return _maximumValue; }
    void setMinimumAllowedValue(float value) { _minimumAllowedValue = value; }
    float getMinimumAllowedValue() const { return _minimumAllowedValue; }
    void setMaximumAllowedValue(float value) { _maximumAllowedValue = value; }
    float getMaximumAllowedValue() const { return _maximumAllowedValue; }

    void setBackgroundSprite(Sprite* sprite);
    Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    void setProgressSprite(Sprite* sprite);
    Sprite* getProgressSprite() const { return _progressSprite; }
    void setThumbSprite(Sprite* sprite);
    Sprite* getThumbSprite() const { return _thumbSprite; }
    void setSelectedThumbSprite(Sprite* sprite);
    Sprite* getSelectedThumbSprite() const { return _selectedThumbSprite; }

    // The touch in the slider's space, its x within the background's width.
    Vec2 locationFromTouch(Touch* touch) const;
    void needsLayout() override;
    bool isTouchInside(Touch* touch) const override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    float valueForLocation(const Vec2& location) const;

    float _value = 0.0f;
    float _minimumValue = 0.0f;
    float _maximumValue = 1.0f;
    float _minimumAllowedValue = 0.0f;
    float _maximumAllowedValue = 1.0f;
    Sprite* _backgroundSprite = nullptr;  // retained, and children while set
    Sprite* _progressSprite = nullptr;
    Sprite* _thumbSprite = nullptr;
    Sprite* _selectedThumbSprite = nullptr;
};

}  // namespace extension
}  // namespace mg

#pragma once
#include <string>

#include "engine/2d/nodes/Node.h"

namespace mg {
class Texture2D;

// A trail that fades behind a moving node: its fade time, minimum segment,
// stroke width, colour and texture; the points it keeps are dropped by reset.
class MotionStreak : public Node {
public:
    // Null for a texture file that does not load.
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& path);
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

    void tintWithColor(const Color3B& colors) { setColor(colors); }
    void reset() { _pointCount = 0; }
    virtual Texture2D* getTexture() const { return _texture; }
    // Retains the new texture and releases the old one.
    virtual void setTexture(Texture2D* texture);
    virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }
    bool isFastMode() const { return _fastMode; }
    void setFastMode(bool fastMode) { _fastMode = fastMode; }
    bool isStartingPositionInitialized() const { return _startingPositionInitialized; }
    void setStartingPositionInitialized(bool initialized) { _startingPositionInitialized = initialized; }
    void setPosition(const Vec2& position) override;
    int getPointCount() const { return _pointCount; }
    float getStroke() const { return _stroke; }

protected:
    MotionStreak() = default;
    ~MotionStreak() override;
    bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

    Texture2D* _texture = nullptr;  // retained
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    float _fadeDelta = 0.0f;
    float _minSeg = 0.0f;
    float _stroke = 0.0f;
    bool _fastMode = false;
    bool _startingPositionInitialized = false;
    int _pointCount = 0;
};

}  // namespace mg

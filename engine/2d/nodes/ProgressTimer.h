#pragma once
#include "engine/2d/nodes/Node.h"

namespace mg {
class Sprite;

// A node that shows a share of a sprite, as a radial sweep or a bar.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create();
    // Null for a null sprite.
    static ProgressTimer* create(Sprite* sprite);

    float getPercentage() const { return _percentage; }
    // Clamped to 0 to 100.
    void setPercentage(float percentage);
    Sprite* getSprite() const { return _sprite; }
    // Retains the new sprite and takes its size; null is ignored.
    void setSprite(Sprite* sprite);
    Type getType() const { return _type; }
    void setType(Type type) { _type = type; }
    bool isReverseDirection() const { return _reverseDirection; }
    void setReverseDirection(bool reverse) { _reverseDirection = reverse; }
    // Clamped to 0 to 1 on each axis.
    void setMidpoint(const Vec2& point);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& barChangeRate) { _barChangeRate = barChangeRate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }

protected:
    ProgressTimer();
    ~ProgressTimer() override;

    float _percentage = 0.0f;
    Sprite* _sprite = nullptr;  // retained
    Type _type = Type::RADIAL;
    bool _reverseDirection = false;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.0f, 1.0f};
};

}  // namespace mg

#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace mg {

// Moves the target by a distance in a number of parabolic jumps of a height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& position, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    JumpBy() = default;
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

protected:
    Vec2 _startPosition;
    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 0;
    Vec2 _previousPosition;
};

}  // namespace mg

/*
 * Moves the target by a fixed offset over the duration while adding parabolic hops. Each update
 * works the position out again from a start point.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

JumpBy* JumpBy::create(float duration, const Vec2& position, float height, int jumps) {
    return initAutoreleased(new JumpBy(), [&](auto* jump) {
        return jump->initWithDuration(duration, position, height, jumps);
    });
}

bool JumpBy::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    MG_ASSERT_RETURN(jumps >= 0, "Number of jumps must be >= 0", false);
    ActionInterval::initWithDuration(duration);
    _delta = position;
    _height = height;
    _jumps = jumps;
    return true;
}

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }

JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

void JumpBy::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _previousPosition = _startPosition = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) return;
    const float frac = std::fmod(t * static_cast<float>(_jumps), 1.0f);
    // Each hop reaches the full height midway. With 2 jumps at t 0.25, frac is 0.5 and 4·0.5·0.5
    // gives the whole height. With 0 jumps frac stays 0 and the path is straight.
    const float y = _height * 4 * frac * (1 - frac) + _delta.y * t;
    const float x = _delta.x * t;
    // Shifts the start by any move other code made since the last update, so those moves add to
    // the jump.
    _startPosition += _target->getPosition() - _previousPosition;
    const Vec2 position = _startPosition + Vec2(x, y);
    _target->setPosition(position);
    _previousPosition = position;
}

}  // namespace mg

/*
 * Moves a target node along a cubic Bezier curve whose control points and end are offsets from
 * where the target stood when the action started. startWithTarget records that start, and each
 * update evaluates the curve on x and y separately, then adds the result to the start. The start
 * itself shifts by any move the target made between updates, so moves by other actions add up with
 * the curve.
 */
#include "engine/actions/BezierBy.h"

#include "engine/2d/nodes/Node.h"
#include "engine/actions/TweenFunction.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return initAutoreleased(new BezierBy(), [&](auto* bezier) { return bezier->initWithDuration(duration, config); });
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    _config = config;
    return true;
}

BezierBy* BezierBy::clone() const { return create(_duration, _config); }

// The way back starts at the old end, so every point is taken relative to it: end (100, 0) with
// controls (20, 50) and (80, 50) gives end (-100, 0) with controls (-20, 50) and (-80, 50).
BezierBy* BezierBy::reverse() const {
    BezierConfig r;
    r.endPosition = -_config.endPosition;
    r.controlPoint_1 = _config.controlPoint_2 - _config.endPosition;
    r.controlPoint_2 = _config.controlPoint_1 - _config.endPosition;
    return create(_duration, r);
}

void BezierBy::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _previousPosition = _startPosition = target->getPosition();
}

void BezierBy::update(float time) {
    if (!_target) return;
    const float x = tweenfunc::bezieratFunction(0, _config.controlPoint_1.x, _config.controlPoint_2.x,
                                                _config.endPosition.x, time);
    const float y = tweenfunc::bezieratFunction(0, _config.controlPoint_1.y, _config.controlPoint_2.y,
                                                _config.endPosition.y, time);
    // A move of the target since the last update, for example by another action, shifts the start
    // by the same amount, so the curve carries that move along instead of undoing it.
    _startPosition += _target->getPosition() - _previousPosition;
    const Vec2 position = _startPosition + Vec2(x, y);
    _target->setPosition(position);
    _previousPosition = position;
}

}  // namespace mg

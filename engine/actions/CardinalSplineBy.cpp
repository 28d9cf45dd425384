/*
 * Plays a cardinal spline whose points are offsets from the target's start position. The base
 * class computes each curve point, and updatePosition adds the start before placing the target.
 * reverse builds the way back from the points taken relative to the end.
 */
#include "engine/actions/CardinalSplineBy.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/PointArray.h"

namespace mg {

CardinalSplineBy* CardinalSplineBy::create(float duration, PointArray* points, float tension) {
    return initAutoreleased(new CardinalSplineBy(), [&](auto* spline) {
        return spline->initWithDuration(duration, points, tension);
    });
}

void CardinalSplineBy::startWithTarget(Node* target) {
    CardinalSplineTo::startWithTarget(target);
    // The start is recorded only if the base start accepted this target as _target. Otherwise, for
    // example with no control points, the old start stays.
    if (_target.get() == target && target) _startPosition = target->getPosition();
}

void CardinalSplineBy::updatePosition(const Vec2& newPos) {
    if (!_target) return;
    const Vec2 position = newPos + _startPosition;
    _target->setPosition(position);
    _previousPosition = position;
}

PointArray* CardinalSplineBy::reversedPoints() const {
    // The way back from the end through the same points, relative to the end.
    const ssize_t n = _points->count();
    const Vec2 end = _points->getControlPointAtIndex(n - 1);
    PointArray* reversed = PointArray::create(n);
    // For example, points (0, 0), (50, 20), (100, 0) give (0, 0), (-50, 20), (-100, 0).
    for (ssize_t i = n - 1; i >= 0; --i) reversed->addControlPoint(_points->getControlPointAtIndex(i) - end);
    return reversed;
}

CardinalSplineBy* CardinalSplineBy::clone() const {
    return _points ? create(_duration, _points->clone(), _tension) : nullptr;
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
    return _points ? create(_duration, reversedPoints(), _tension) : nullptr;
}

}  // namespace mg

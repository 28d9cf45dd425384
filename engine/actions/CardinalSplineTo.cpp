/*
 * Moves a target along a cardinal spline through a retained list of control points. setPoints
 * keeps _deltaT, the share of time per segment, in step with the point count. startWithTarget
 * records the target's position. Each update then asks cardinalSplinePointAt for the curve point
 * at that time and adds every move other actions made to the target since the start, so those
 * moves are kept. updatePosition is the hook that subclasses override to place the target.
 */
#include "engine/actions/CardinalSplineTo.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/PointArray.h"

namespace mg {

CardinalSplineTo* CardinalSplineTo::create(float duration, PointArray* points, float tension) {
    return initAutoreleased(new CardinalSplineTo(), [&](auto* spline) {
        return spline->initWithDuration(duration, points, tension);
    });
}

CardinalSplineTo::~CardinalSplineTo() { MG_SAFE_RELEASE(_points); }

bool CardinalSplineTo::initWithDuration(float duration, PointArray* points, float tension) {
    MG_ASSERT_RETURN(points != nullptr && points->count() > 0,
                     "Invalid configuration. It must at least have one control point", false);
    ActionInterval::initWithDuration(duration);
    setPoints(points);
    _tension = tension;
    return true;
}

void CardinalSplineTo::setPoints(PointArray* points) {
    if (_points == points) return;
    MG_SAFE_RETAIN(points);
    MG_SAFE_RELEASE(_points);
    _points = points;
    // The segment time depends on the point count, so it is recomputed whenever the list changes.
    measureSegments();
}

void CardinalSplineTo::measureSegments() {
    // One point or none: the target stays on the first.
    _deltaT = _points && _points->count() > 1 ? 1.0f / static_cast<float>(_points->count() - 1) : 1.0f;
}

CardinalSplineTo* CardinalSplineTo::clone() const {
    return _points ? create(_duration, _points->clone(), _tension) : nullptr;
}

CardinalSplineTo* CardinalSplineTo::reverse() const {
    return _points ? create(_duration, _points->reverse(), _tension) : nullptr;
}

void CardinalSplineTo::startWithTarget(Node* target) {
    MG_ASSERT_RETURN(_points != nullptr && _points->count() > 0, "the spline has no control points");
    if (!startOn(target)) return;
    // Measured again so the segment time matches the point count at the moment the action starts.
    measureSegments();
    _previousPosition = target->getPosition();
    // Each run starts with no outside moves counted.
    _accumulatedDiff = Vec2::ZERO;
}

void CardinalSplineTo::update(float time) {
    // A NaN time is ignored, so it never reaches the curve or the target's position.
    if (!_target || !_points || _points->count() == 0 || std::isnan(time)) return;
    Vec2 position = cardinalSplinePointAt(*_points, _deltaT, _tension, time);
    const Vec2 moved = _target->getPosition() - _previousPosition;
    // Moves made by others between updates are summed: a shift of 5 units to the right between two
    // updates keeps the target 5 units right of the curve from then on.
    if (moved.x != 0 || moved.y != 0) _accumulatedDiff += moved;
    updatePosition(position + _accumulatedDiff);
}

void CardinalSplineTo::updatePosition(const Vec2& newPos) {
    if (!_target) return;
    _target->setPosition(newPos);
    _previousPosition = newPos;
}

}  // namespace mg

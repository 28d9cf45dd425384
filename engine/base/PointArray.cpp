/*
 * Stores spline control points and evaluates a cardinal spline over them. cardinalSplinePointAt
 * maps a time to a segment and a local fraction, reads four neighbouring points through the
 * clamping getControlPointAtIndex, and weights them with cardinalSplineAt. Clamping lets the first
 * and last segments use their own end points as outer neighbours.
 */
#include "engine/base/PointArray.h"

#include <algorithm>

#include "engine/base/AutoreleasedIf.h"
#include "engine/base/Macros.h"

namespace mg {

PointArray* PointArray::create(ssize_t capacity) {
    auto* points = new PointArray();
    if (capacity > 0) points->_controlPoints.reserve(static_cast<size_t>(capacity));
    return autoreleasedIf(points, true);
}

void PointArray::insertControlPoint(const Vec2& point, ssize_t index) {
    // Clamped into 0 to count(), so a negative index prepends and a large one appends.
    index = std::min(std::max<ssize_t>(index, 0), count());
    _controlPoints.insert(_controlPoints.begin() + index, point);
}

void PointArray::replaceControlPoint(const Vec2& point, ssize_t index) {
    MG_ASSERT_RETURN(index >= 0 && index < count(), "Invalid index!");
    _controlPoints[static_cast<size_t>(index)] = point;
}

void PointArray::removeControlPointAtIndex(ssize_t index) {
    MG_ASSERT_RETURN(index >= 0 && index < count(), "Invalid index!");
    _controlPoints.erase(_controlPoints.begin() + index);
}

Vec2 PointArray::getControlPointAtIndex(ssize_t index) const {
    if (_controlPoints.empty()) return Vec2::ZERO;
    // With 4 points, index -1 reads point 0 and index 5 reads point 3.
    index = std::min(count() - 1, std::max<ssize_t>(index, 0));
    return _controlPoints[static_cast<size_t>(index)];
}

PointArray* PointArray::reverse() const {
    PointArray* reversed = clone();
    reversed->reverseInline();
    return reversed;
}

void PointArray::reverseInline() { std::reverse(_controlPoints.begin(), _controlPoints.end()); }

PointArray* PointArray::clone() const {
    PointArray* copy = create(count());
    copy->_controlPoints = _controlPoints;
    return copy;
}

Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 the weights are 0, 1, 0, 0 and at t = 1 they are 0, 0, 1, 0, so each segment runs
    // from p1 to p2 whatever the tension.
    const float s = (1 - tension) / 2;
    const float b1 = s * ((-t3 + (2 * t2)) - t);
    const float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    const float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    const float b4 = s * (t3 - t2);
    return Vec2(p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4);
}

Vec2 cardinalSplinePointAt(const PointArray& points, float deltaT, float tension, float time) {
    // Times are held from 0 (also for NaN) to 1, where the last point is.
    if (!(time > 0)) time = 0;
    const ssize_t last = std::max<ssize_t>(points.count() - 1, 0);
    ssize_t p;
    float lt;
    // The spline then gives point p + 1, which clamps to the last point.
    if (time >= 1) {
        p = last;
        lt = 1;
    } else {
        // With 5 points, deltaT 0.25 and time 0.6: p = 2 and lt = (0.6 - 0.5) / 0.25 = 0.4, so
        // points 1 to 4 are read.
        p = static_cast<ssize_t>(std::min(time / deltaT, static_cast<float>(last)));
        lt = (time - deltaT * static_cast<float>(p)) / deltaT;
    }
    return cardinalSplineAt(points.getControlPointAtIndex(p - 1), points.getControlPointAtIndex(p),
                            points.getControlPointAtIndex(p + 1), points.getControlPointAtIndex(p + 2), tension, lt);
}

}  // namespace mg

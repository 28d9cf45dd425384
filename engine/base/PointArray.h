#pragma once
#include <sys/types.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace mg {

// The control points of a spline.
class PointArray : public Ref, public Clonable {
public:
    static PointArray* create(ssize_t capacity);

    void addControlPoint(const Vec2& point) { _controlPoints.push_back(point); }
    // Inserts before index; an index past the end appends.
    void insertControlPoint(const Vec2& point, ssize_t index);
    void replaceControlPoint(const Vec2& point, ssize_t index);
    void removeControlPointAtIndex(ssize_t index);
    // The point at index, the index clamped to the points there are (zero
    // when there are none).
    Vec2 getControlPointAtIndex(ssize_t index) const;
    ssize_t count() const { return static_cast<ssize_t>(_controlPoints.size()); }
    const std::vector<Vec2>& getControlPoints() const { return _controlPoints; }

    // A new array with the points in the other order.
    PointArray* reverse() const;
    void reverseInline();
    PointArray* clone() const override;

    PointArray() = default;

private:
    std::vector<Vec2> _controlPoints;
};

// The point at t (0 to 1) between p1 and p2 of a cardinal spline through
// p0 to p3 with a tension (0.5 gives a Catmull-Rom spline).
Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t);
// The point at time (0 to 1, held there) of the spline through points,
// deltaT being the time from one control point to the next.
Vec2 cardinalSplinePointAt(const PointArray& points, float deltaT, float tension, float time);

}  // namespace mg

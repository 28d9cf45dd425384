#pragma once
#include "engine/physics/PhysicsShape.h"

namespace mg {

// A line segment with a border (thickness); static bodies use edges.
class PhysicsShapeEdgeSegment : public PhysicsShape {
public:
    // Null for equal points, a negative border or non-finite values.
    static PhysicsShapeEdgeSegment* create(const Vec2& a, const Vec2& b,
                                           const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                           float border = 1);
    Vec2 getPointA() const { return _points[0]; }
    Vec2 getPointB() const { return _points[1]; }

protected:
    bool init(const Vec2& a, const Vec2& b, const PhysicsMaterial& material, float border);
    bool containsLocalPoint(const Vec2& point) const override { return onSegments(point); }
};

}  // namespace mg

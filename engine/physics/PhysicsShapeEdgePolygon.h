#pragma once
#include "engine/physics/PhysicsShape.h"

namespace mg {

// The closed outline of a polygon: one segment between each two neighbouring
// points and one from the last point back to the first.
class PhysicsShapeEdgePolygon : public PhysicsShape {
public:
    // Null for fewer than three points, too many, or non-finite values.
    static PhysicsShapeEdgePolygon* create(const Vec2* points, int count,
                                           const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                           float border = 1);

protected:
    bool init(const Vec2* points, int count, const PhysicsMaterial& material, float border, Type type);
    bool containsLocalPoint(const Vec2& point) const override { return onSegments(point); }
};

}  // namespace mg

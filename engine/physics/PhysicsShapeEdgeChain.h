#pragma once
#include "engine/physics/PhysicsShape.h"

namespace mg {

// An open line through points: one segment between each two neighbours.
class PhysicsShapeEdgeChain : public PhysicsShape {
public:
    // Null for fewer than two points, too many, or non-finite values.
    static PhysicsShapeEdgeChain* create(const Vec2* points, int count,
                                         const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                         float border = 1);

protected:
    bool init(const Vec2* points, int count, const PhysicsMaterial& material, float border);
    bool containsLocalPoint(const Vec2& point) const override { return onSegments(point); }
};

}  // namespace mg

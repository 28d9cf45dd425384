#pragma once
#include "engine/physics/PhysicsShape.h"

namespace mg {

// A convex polygon: the convex hull of the points it is made from,
// counterclockwise, moved by an offset.
class PhysicsShapePolygon : public PhysicsShape {
public:
    // Null for fewer than three points, too many, non-finite values or a hull without area.
    static PhysicsShapePolygon* create(const Vec2* points, int count,
                                       const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                       const Vec2& offset = Vec2::ZERO);
    static float calculateArea(const Vec2* points, int count);
    static float calculateMoment(float mass, const Vec2* points, int count, const Vec2& offset = Vec2::ZERO);

    // The point at index, the zero point outside the range.
    Vec2 getPoint(int i) const;
    float calculateDefaultMoment() override;

protected:
    bool init(const Vec2* points, int count, const PhysicsMaterial& material, const Vec2& offset, Type type);
    bool containsLocalPoint(const Vec2& point) const override;
};

}  // namespace mg

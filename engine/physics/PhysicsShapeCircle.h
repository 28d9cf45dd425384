#pragma once
#include "engine/physics/PhysicsShape.h"

namespace mg {

// A disc of a radius around an offset from the body's origin.
class PhysicsShapeCircle : public PhysicsShape {
public:
    // Null for a radius that is not positive, or non-finite values.
    static PhysicsShapeCircle* create(float radius, const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                      const Vec2& offset = Vec2::ZERO);
    static float calculateArea(float radius);
    static float calculateMoment(float mass, float radius, const Vec2& offset = Vec2::ZERO);

    float getRadius() const { return _radius; }
    float calculateDefaultMoment() override;

protected:
    bool init(float radius, const PhysicsMaterial& material, const Vec2& offset);
    bool containsLocalPoint(const Vec2& point) const override;

    float _radius = 0.0f;
};

}  // namespace mg

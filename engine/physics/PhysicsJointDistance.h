#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsJoint.h"

namespace mg {

// Keeps two anchors (each in its body's space) at a fixed distance.
class PhysicsJointDistance : public PhysicsJoint {
public:
    static PhysicsJointDistance* construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1, const Vec2& anchr2);
    PhysicsJointDistance() = default;
    bool createConstraints() override;
    float getDistance() const;
    void setDistance(float distance);

protected:
    Vec2 _anchr1;
    Vec2 _anchr2;
};

}  // namespace mg

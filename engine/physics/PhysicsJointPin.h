#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsJoint.h"

namespace mg {

// Lets two bodies turn about a shared point.
class PhysicsJointPin : public PhysicsJoint {
public:
    // pivot is a point of the scene.
    static PhysicsJointPin* construct(PhysicsBody* a, PhysicsBody* b, const Vec2& pivot);
    // The anchors are in each body's space.
    static PhysicsJointPin* construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1, const Vec2& anchr2);
    PhysicsJointPin() = default;
    bool createConstraints() override;

protected:
    Vec2 _anchr1;
    Vec2 _anchr2;
};

}  // namespace mg

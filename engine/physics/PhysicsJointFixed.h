#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsJoint.h"

namespace mg {

// Holds two bodies together at a point of the scene: neither moves nor turns against the other.
class PhysicsJointFixed : public PhysicsJoint {
public:
    static PhysicsJointFixed* construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr);
    PhysicsJointFixed() = default;
    bool createConstraints() override;
    bool needsTurningBody() const override { return true; }

protected:
    Vec2 _anchr;
};

}  // namespace mg

#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsJoint.h"

namespace mg {

// Turns the second body against the first at a rate (radians per second).
class PhysicsJointMotor : public PhysicsJoint {
public:
    static PhysicsJointMotor* construct(PhysicsBody* a, PhysicsBody* b, float rate);
    PhysicsJointMotor() = default;
    bool createConstraints() override;
    bool needsTurningBody() const override { return true; }
    float getRate() const;
    void setRate(float rate);

protected:
    float _rate = 0.0f;
};

}  // namespace mg

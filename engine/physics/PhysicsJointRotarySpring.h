#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsJoint.h"

namespace mg {

// A damped spring on the angle between two bodies; it rests at the angle they have when it is made.
class PhysicsJointRotarySpring : public PhysicsJoint {
public:
    static PhysicsJointRotarySpring* construct(PhysicsBody* a, PhysicsBody* b, float stiffness, float damping);
    PhysicsJointRotarySpring() = default;
    bool createConstraints() override;
    bool needsTurningBody() const override { return true; }
    // Radians.
    float getRestAngle() const;
    void setRestAngle(float restAngle);
    float getStiffness() const;
    void setStiffness(float stiffness);
    float getDamping() const;
    void setDamping(float damping);

protected:
    float _stiffness = 0.0f;
    float _damping = 0.0f;
};

}  // namespace mg

#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsJoint.h"

namespace mg {

// Lets the second body turn against the first in one direction only, in steps of the ratchet angle (radians).
class PhysicsJointRatchet : public PhysicsJoint {
public:
    static PhysicsJointRatchet* construct(PhysicsBody* a, PhysicsBody* b, float phase, float ratchet);
    PhysicsJointRatchet() = default;
    bool createConstraints() override;
    bool needsTurningBody() const override { return true; }
    float getAngle() const;
    void setAngle(float angle);
    float getPhase() const;
    void setPhase(float phase);
    float getRatchet() const;
    // A ratchet of 0 is refused.
    void setRatchet(float ratchet);

protected:
    float _phase = 0.0f;
    float _ratchet = 0.0f;
};

}  // namespace mg

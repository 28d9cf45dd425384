#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsJoint.h"

namespace mg {

// Keeps the turning of two bodies in a ratio, shifted by a phase (radians).
class PhysicsJointGear : public PhysicsJoint {
public:
    static PhysicsJointGear* construct(PhysicsBody* a, PhysicsBody* b, float phase, float ratio);
    PhysicsJointGear() = default;
    bool createConstraints() override;
    bool needsTurningBody() const override { return true; }
    float getPhase() const;
    void setPhase(float phase);
    float getRatio() const;
    // A ratio of 0 is refused.
    void setRatio(float ratio);

protected:
    float _phase = 0.0f;
    float _ratio = 0.0f;
};

}  // namespace mg

#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsJoint.h"

namespace mg {

// Keeps the angle between two bodies within a range (radians).
class PhysicsJointRotaryLimit : public PhysicsJoint {
public:
    static PhysicsJointRotaryLimit* construct(PhysicsBody* a, PhysicsBody* b, float min, float max);
    // Keeps the angle the bodies have now.
    static PhysicsJointRotaryLimit* construct(PhysicsBody* a, PhysicsBody* b);
    PhysicsJointRotaryLimit() = default;
    bool createConstraints() override;
    bool needsTurningBody() const override { return true; }
    float getMin() const;
    void setMin(float min);
    float getMax() const;
    void setMax(float max);

protected:
    float _min = 0.0f;
    float _max = 0.0f;
};

}  // namespace mg

#pragma once
#include "engine/math/Vec2.h"

struct cpArbiter;

namespace mg {

// The solver's view of a contact before it is solved in a step: a handler
// may read and change friction, restitution and surface velocity, or ignore
// the contact until the shapes separate. Outside the handler it changes
// nothing and reads zeros.
class PhysicsContactPreSolve {
public:
    explicit PhysicsContactPreSolve(cpArbiter* arbiter = nullptr) : _arbiter(arbiter) {}
    ~PhysicsContactPreSolve();
    PhysicsContactPreSolve(const PhysicsContactPreSolve&) = delete;
    PhysicsContactPreSolve& operator=(const PhysicsContactPreSolve&) = delete;

    float getRestitution() const;
    float getFriction() const;
    Vec2 getSurfaceVelocity() const;
    void setRestitution(float restitution);
    void setFriction(float friction);
    void setSurfaceVelocity(const Vec2& velocity);
    void ignore();

    void setArbiter(cpArbiter* arbiter) { _arbiter = arbiter; }

private:
    cpArbiter* _arbiter;
};

}  // namespace mg

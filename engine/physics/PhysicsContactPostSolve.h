#pragma once
#include "engine/math/Vec2.h"

struct cpArbiter;

namespace mg {

// The solver's view of a contact after it was solved in a step, read only.
// Outside the handler it reads zeros.
class PhysicsContactPostSolve {
public:
    explicit PhysicsContactPostSolve(cpArbiter* arbiter = nullptr) : _arbiter(arbiter) {}
    ~PhysicsContactPostSolve();
    PhysicsContactPostSolve(const PhysicsContactPostSolve&) = delete;
    PhysicsContactPostSolve& operator=(const PhysicsContactPostSolve&) = delete;

    float getRestitution() const;
    float getFriction() const;
    Vec2 getSurfaceVelocity() const;

    void setArbiter(cpArbiter* arbiter) { _arbiter = arbiter; }

private:
    cpArbiter* _arbiter;
};

}  // namespace mg

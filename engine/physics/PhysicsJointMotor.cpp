/*
 * Wraps a solver simple motor between two bodies. construct stores the rate and fails on a
 * non-finite rate or when init refuses the bodies. createConstraints builds the motor from the
 * stored rate, and later reads and writes go to that constraint.
 */
#include "engine/physics/PhysicsJointMotor.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointMotor* PhysicsJointMotor::construct(PhysicsBody* a, PhysicsBody* b, float rate) {
    return make<PhysicsJointMotor>([&](PhysicsJointMotor* j) {
        j->_rate = rate;
        return finite(rate) && j->init(a, b);
    });
}

bool PhysicsJointMotor::createConstraints() {
    // A repeated call keeps the existing motor rather than adding a second one.
    if (!_constraints.empty()) return true;
    addConstraint(cpSimpleMotorNew(solverA(), solverB(), _rate));
    return true;
}

// Reads the solver constraint, so createConstraints must have run first.
float PhysicsJointMotor::getRate() const { return static_cast<float>(cpSimpleMotorGetRate(_constraints.front())); }

void PhysicsJointMotor::setRate(float rate) {
    physics::setNumber(_constraints.front(), cpSimpleMotorSetRate, rate, finite(rate),
                       "PhysicsJointMotor::setRate: non-finite rate");
}

}  // namespace mg

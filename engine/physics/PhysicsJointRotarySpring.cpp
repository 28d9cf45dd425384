/*
 * Wraps a solver damped rotary spring. construct checks and stores the stiffness and damping.
 * createConstraints takes the rest angle from the bodies as they stand at that moment, so the
 * spring starts unstrained. After that, every getter and setter goes to the solver constraint.
 */
#include "engine/physics/PhysicsJointRotarySpring.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointRotarySpring* PhysicsJointRotarySpring::construct(PhysicsBody* a, PhysicsBody* b, float stiffness,
                                                              float damping) {
    return make<PhysicsJointRotarySpring>([&](PhysicsJointRotarySpring* j) {
        j->_stiffness = stiffness;
        j->_damping = damping;
        // Stiffness and damping must pass nonNegative. The rest angle is not a parameter here.
        return physics::nonNegative(stiffness) && physics::nonNegative(damping) && j->init(a, b);
    });
}

bool PhysicsJointRotarySpring::createConstraints() {
    if (!_constraints.empty()) return true;
    // The rest angle is b's angle minus a's, measured when the constraint is built, not when
    // construct runs. For example, a at 0.2 rad and b at 0.9 rad give a rest angle of 0.7.
    const double rest = cpBodyGetAngle(solverB()) - cpBodyGetAngle(solverA());
    addConstraint(cpDampedRotarySpringNew(solverA(), solverB(), rest, _stiffness, _damping));
    return true;
}

float PhysicsJointRotarySpring::getRestAngle() const {
    return static_cast<float>(cpDampedRotarySpringGetRestAngle(_constraints.front()));
}

// Replaces the rest angle taken at creation. Any finite angle, including a negative one, is
// accepted.
void PhysicsJointRotarySpring::setRestAngle(float restAngle) {
    physics::setNumber(_constraints.front(), cpDampedRotarySpringSetRestAngle, restAngle, finite(restAngle),
                       "PhysicsJointRotarySpring::setRestAngle: non-finite angle");
}

float PhysicsJointRotarySpring::getStiffness() const {
    return static_cast<float>(cpDampedRotarySpringGetStiffness(_constraints.front()));
}

void PhysicsJointRotarySpring::setStiffness(float stiffness) {
    // The check mirrors construct, so a setter cannot bring in a value that construct would
    // refuse.
    physics::setNumber(_constraints.front(), cpDampedRotarySpringSetStiffness, stiffness,
                       physics::nonNegative(stiffness), "PhysicsJointRotarySpring::setStiffness: invalid stiffness");
}

float PhysicsJointRotarySpring::getDamping() const {
    return static_cast<float>(cpDampedRotarySpringGetDamping(_constraints.front()));
}

void PhysicsJointRotarySpring::setDamping(float damping) {
    physics::setNumber(_constraints.front(), cpDampedRotarySpringSetDamping, damping, physics::nonNegative(damping),
                       "PhysicsJointRotarySpring::setDamping: invalid damping");
}

}  // namespace mg

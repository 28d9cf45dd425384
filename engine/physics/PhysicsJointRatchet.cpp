/*
 * Wraps a solver ratchet joint. construct stores the phase and step and refuses a non-finite value
 * or a zero step. createConstraints builds the solver joint from them. The getters and setters
 * then go straight to that constraint, which must already exist.
 */
#include "engine/physics/PhysicsJointRatchet.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointRatchet* PhysicsJointRatchet::construct(PhysicsBody* a, PhysicsBody* b, float phase, float ratchet) {
    return make<PhysicsJointRatchet>([&](PhysicsJointRatchet* j) {
        j->_phase = phase;
        j->_ratchet = ratchet;
        // A zero ratchet is refused here and in setRatchet, so the joint never has a step size of
        // zero.
        return finite(phase) && finite(ratchet) && ratchet != 0.0f && j->init(a, b);
    });
}

bool PhysicsJointRatchet::createConstraints() {
    if (!_constraints.empty()) return true;
    addConstraint(cpRatchetJointNew(solverA(), solverB(), _phase, _ratchet));
    return true;
}

// The ratchet's current angle comes from the solver, not from a stored field.
float PhysicsJointRatchet::getAngle() const { return static_cast<float>(cpRatchetJointGetAngle(_constraints.front())); }

void PhysicsJointRatchet::setAngle(float angle) {
    physics::setNumber(_constraints.front(), cpRatchetJointSetAngle, angle, finite(angle),
                       "PhysicsJointRatchet::setAngle: non-finite angle");
}

float PhysicsJointRatchet::getPhase() const { return static_cast<float>(cpRatchetJointGetPhase(_constraints.front())); }

void PhysicsJointRatchet::setPhase(float phase) {
    physics::setNumber(_constraints.front(), cpRatchetJointSetPhase, phase, finite(phase),
                       "PhysicsJointRatchet::setPhase: non-finite phase");
}

float PhysicsJointRatchet::getRatchet() const {
    return static_cast<float>(cpRatchetJointGetRatchet(_constraints.front()));
}

void PhysicsJointRatchet::setRatchet(float ratchet) {
    // The same test as in construct: finite and not zero. A value failing it goes to setNumber
    // together with the failed check and the message.
    physics::setNumber(_constraints.front(), cpRatchetJointSetRatchet, ratchet, finite(ratchet) && ratchet != 0.0f,
                       "PhysicsJointRatchet::setRatchet: invalid ratchet");
}

}  // namespace mg

/*
 * Wraps a solver damped spring between an anchor on each body. construct checks and stores the
 * anchors, stiffness and damping. createConstraints measures the anchors' current world distance
 * and uses it as the rest length. The getters and setters then work on that constraint, which
 * needs createConstraints to have run.
 */
#include "engine/physics/PhysicsJointSpring.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointSpring* PhysicsJointSpring::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1,
                                                  const Vec2& anchr2, float stiffness, float damping) {
    return make<PhysicsJointSpring>([&](PhysicsJointSpring* j) {
        j->_anchr1 = anchr1;
        j->_anchr2 = anchr2;
        j->_stiffness = stiffness;
        j->_damping = damping;
        // Anchors must be finite, and stiffness and damping must pass nonNegative. init is only
        // reached when all of these hold.
        return finite(anchr1) && finite(anchr2) && physics::nonNegative(stiffness) && physics::nonNegative(damping) &&
               j->init(a, b);
    });
}

bool PhysicsJointSpring::createConstraints() {
    if (!_constraints.empty()) return true;
    // Each anchor is moved into the world through its own body, and the distance between them
    // becomes the rest length. For example, anchors at the origins of bodies placed at (0,0) and
    // (3,4) give a rest length of 5.
    const double rest =
        cpvdist(cpBodyLocalToWorld(solverA(), toCp(_anchr1)), cpBodyLocalToWorld(solverB(), toCp(_anchr2)));
    // The anchors are passed in body space, as stored, not the world points used for the rest
    // length.
    addConstraint(cpDampedSpringNew(solverA(), solverB(), toCp(_anchr1), toCp(_anchr2), rest, _stiffness, _damping));
    return true;
}

// The anchor is read back from the solver, so it reflects setAnchr1 rather than the stored field.
Vec2 PhysicsJointSpring::getAnchr1() const { return toVec2(cpDampedSpringGetAnchorA(_constraints.front())); }

void PhysicsJointSpring::setAnchr1(const Vec2& anchr) {
    // The anchor goes through physics::setPoint with the message for a non-finite anchor.
    physics::setPoint(_constraints.front(), cpDampedSpringSetAnchorA, anchr,
                      "PhysicsJointSpring::setAnchr1: non-finite anchor");
}

Vec2 PhysicsJointSpring::getAnchr2() const { return toVec2(cpDampedSpringGetAnchorB(_constraints.front())); }

void PhysicsJointSpring::setAnchr2(const Vec2& anchr) {
    physics::setPoint(_constraints.front(), cpDampedSpringSetAnchorB, anchr,
                      "PhysicsJointSpring::setAnchr2: non-finite anchor");
}

float PhysicsJointSpring::getRestLength() const {
    return static_cast<float>(cpDampedSpringGetRestLength(_constraints.front()));
}

void PhysicsJointSpring::setRestLength(float length) {
    // The rest length may be zero but not negative, which is looser than the distance measured at
    // creation.
    physics::setNumber(_constraints.front(), cpDampedSpringSetRestLength, length, physics::nonNegative(length),
                       "PhysicsJointSpring::setRestLength: invalid length");
}

float PhysicsJointSpring::getStiffness() const {
    return static_cast<float>(cpDampedSpringGetStiffness(_constraints.front()));
}

void PhysicsJointSpring::setStiffness(float stiffness) {
    physics::setNumber(_constraints.front(), cpDampedSpringSetStiffness, stiffness, physics::nonNegative(stiffness),
                       "PhysicsJointSpring::setStiffness: invalid stiffness");
}

float PhysicsJointSpring::getDamping() const {
    return static_cast<float>(cpDampedSpringGetDamping(_constraints.front()));
}

void PhysicsJointSpring::setDamping(float damping) {
    physics::setNumber(_constraints.front(), cpDampedSpringSetDamping, damping, physics::nonNegative(damping),
                       "PhysicsJointSpring::setDamping: invalid damping");
}

}  // namespace mg

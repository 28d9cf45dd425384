/*
 * Links a joint to its two bodies and keeps the settings shared by its solver constraints (user
 * data, body collision, max force) applied to each of them. Subclasses call init, then add
 * constraints through addConstraint so that each constraint picks up the current settings. At
 * destruction the joint unhooks itself from its world and bodies before freeing its constraints.
 */
#include "engine/physics/PhysicsJoint.h"

#include <chipmunk/chipmunk.h>

#include <typeinfo>

#include "engine/base/Macros.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"
#include "engine/physics/PhysicsWorld.h"

namespace mg {

bool PhysicsJoint::init(PhysicsBody* a, PhysicsBody* b) {
    // A joint needs two distinct bodies. Null or equal bodies fail here, and make then deletes the
    // joint.
    if (!a || !b || a == b) return false;
    _maxForce = PHYSICS_INFINITY;
    _bodyA = a;
    _bodyB = b;
    a->addJoint(this);
    b->addJoint(this);
    return true;
}

PhysicsJoint::~PhysicsJoint() {
    if (_world) _world->forgetJoint(this);
    if (_bodyA) _bodyA->removeJoint(this);
    if (_bodyB) _bodyB->removeJoint(this);
    for (cpConstraint* constraint : _constraints) cpConstraintFree(constraint);
    physics::dropFromScripts(this, typeid(PhysicsJoint));
}

cpBody* PhysicsJoint::solverA() const { return _bodyA->solverBody(); }
cpBody* PhysicsJoint::solverB() const { return _bodyB->solverBody(); }

void PhysicsJoint::addConstraint(cpConstraint* constraint) {
    cpConstraintSetUserData(constraint, this);
    cpConstraintSetCollideBodies(constraint, _collisionEnabled);
    // A max force at or above PHYSICS_INFINITY is handed to the solver as INFINITY.
    cpConstraintSetMaxForce(constraint, _maxForce >= PHYSICS_INFINITY ? INFINITY : _maxForce);
    _constraints.push_back(constraint);
}

void PhysicsJoint::setEnable(bool enable) {
    // An unchanged state returns early, so the world hears only of real changes.
    if (enable == _enabled) return;
    _enabled = enable;
    if (PhysicsWorld* world = getWorld()) world->jointChanged(this);
}

void PhysicsJoint::setCollisionEnable(bool enable) {
    _collisionEnabled = enable;
    for (cpConstraint* constraint : _constraints) cpConstraintSetCollideBodies(constraint, enable);
}

void PhysicsJoint::setMaxForce(float force) {
    MG_ASSERT_RETURN(force >= 0.0f, "PhysicsJoint::setMaxForce: the force must not be negative");
    _maxForce = force;
    for (cpConstraint* constraint : _constraints)
        cpConstraintSetMaxForce(constraint, force >= PHYSICS_INFINITY ? INFINITY : force);
}

void PhysicsJoint::removeFormWorld() {
    if (PhysicsWorld* world = getWorld()) world->removeJoint(this, false);
}

}  // namespace mg

/*
 * Reads restitution, friction and surface velocity from the solver's arbiter while one is set, and
 * returns zeros when it is null. The destructor clears the object from scripts, since it is not
 * reference counted.
 */
#include "engine/physics/PhysicsContactPostSolve.h"

#include <chipmunk/chipmunk.h>

#include <typeinfo>

#include "engine/physics/PhysicsHelper.h"

namespace mg {

PhysicsContactPostSolve::~PhysicsContactPostSolve() { physics::dropFromScripts(this, typeid(PhysicsContactPostSolve)); }

float PhysicsContactPostSolve::getRestitution() const {
    return _arbiter ? static_cast<float>(cpArbiterGetRestitution(_arbiter)) : 0.0f;
}

float PhysicsContactPostSolve::getFriction() const {
    return _arbiter ? static_cast<float>(cpArbiterGetFriction(_arbiter)) : 0.0f;
}

Vec2 PhysicsContactPostSolve::getSurfaceVelocity() const {
    return _arbiter ? physics::toVec2(cpArbiterGetSurfaceVelocity(_arbiter)) : Vec2::ZERO;
}

}  // namespace mg

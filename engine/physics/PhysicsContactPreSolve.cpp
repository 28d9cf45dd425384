/*
 * Reads and changes a contact's arbiter before it is solved. Each getter returns zero when no
 * arbiter is set. Each setter first checks its value, asserting and returning on bad input, and
 * then writes only when an arbiter is set.
 */
#include "engine/physics/PhysicsContactPreSolve.h"

#include <chipmunk/chipmunk.h>

#include <typeinfo>

#include "engine/base/Macros.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

PhysicsContactPreSolve::~PhysicsContactPreSolve() { physics::dropFromScripts(this, typeid(PhysicsContactPreSolve)); }

float PhysicsContactPreSolve::getRestitution() const {
    return _arbiter ? static_cast<float>(cpArbiterGetRestitution(_arbiter)) : 0.0f;
}

float PhysicsContactPreSolve::getFriction() const {
    return _arbiter ? static_cast<float>(cpArbiterGetFriction(_arbiter)) : 0.0f;
}

Vec2 PhysicsContactPreSolve::getSurfaceVelocity() const {
    return _arbiter ? physics::toVec2(cpArbiterGetSurfaceVelocity(_arbiter)) : Vec2::ZERO;
}

void PhysicsContactPreSolve::setRestitution(float restitution) {
    // A negative, NaN or infinite value, or one beyond kMaxMagnitude, fails the check and leaves
    // the arbiter unchanged.
    MG_ASSERT_RETURN(physics::nonNegative(restitution), "PhysicsContactPreSolve::setRestitution: invalid restitution");
    if (_arbiter) cpArbiterSetRestitution(_arbiter, restitution);
}

void PhysicsContactPreSolve::setFriction(float friction) {
    MG_ASSERT_RETURN(physics::nonNegative(friction), "PhysicsContactPreSolve::setFriction: invalid friction");
    if (_arbiter) cpArbiterSetFriction(_arbiter, friction);
}

void PhysicsContactPreSolve::setSurfaceVelocity(const Vec2& velocity) {
    // Each component must be finite and within kMaxMagnitude; one bad component refuses the whole
    // vector.
    MG_ASSERT_RETURN(physics::finite(velocity), "PhysicsContactPreSolve::setSurfaceVelocity: non-finite velocity");
    if (_arbiter) cpArbiterSetSurfaceVelocity(_arbiter, physics::toCp(velocity));
}

void PhysicsContactPreSolve::ignore() {
    if (_arbiter) cpArbiterIgnore(_arbiter);
}

}  // namespace mg

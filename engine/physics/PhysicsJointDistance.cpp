/*
 * Makes a pin joint that keeps two anchors at a distance. construct stores the anchors and refuses
 * non-finite ones before init. createConstraints adds one pin constraint, and the distance
 * accessors read and write it through _constraints.front().
 */
#include "engine/physics/PhysicsJointDistance.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointDistance* PhysicsJointDistance::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1,
                                                      const Vec2& anchr2) {
    return make<PhysicsJointDistance>([&](PhysicsJointDistance* j) {
        j->_anchr1 = anchr1;
        j->_anchr2 = anchr2;
        return finite(anchr1) && finite(anchr2) && j->init(a, b);
    });
}

bool PhysicsJointDistance::createConstraints() {
    // A second call keeps the existing constraint and still succeeds.
    if (!_constraints.empty()) return true;
    addConstraint(cpPinJointNew(solverA(), solverB(), toCp(_anchr1), toCp(_anchr2)));
    return true;
}

float PhysicsJointDistance::getDistance() const { return static_cast<float>(cpPinJointGetDist(_constraints.front())); }

void PhysicsJointDistance::setDistance(float distance) {
    // A negative or non-finite distance asserts and leaves the constraint unchanged.
    physics::setNumber(_constraints.front(), cpPinJointSetDist, distance, physics::nonNegative(distance),
                       "PhysicsJointDistance::setDistance: invalid distance");
}

}  // namespace mg

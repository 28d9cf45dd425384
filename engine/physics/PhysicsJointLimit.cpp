/*
 * Keeps the distance between two anchors within [min, max] through one slide constraint. construct
 * checks that all four values are finite before init. The short form uses 0 as min and takes the
 * anchors' current world-space distance as max. The accessors read and write _constraints.front().
 */
#include "engine/physics/PhysicsJointLimit.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointLimit* PhysicsJointLimit::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1, const Vec2& anchr2,
                                                float min, float max) {
    return make<PhysicsJointLimit>([&](PhysicsJointLimit* j) {
        j->_anchr1 = anchr1;
        j->_anchr2 = anchr2;
        j->_min = min;
        j->_max = max;
        return finite(anchr1) && finite(anchr2) && finite(min) && finite(max) && j->init(a, b);
    });
}

PhysicsJointLimit* PhysicsJointLimit::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1,
                                                const Vec2& anchr2) {
    // Bodies and anchors are checked here because local2World is called on them before the full
    // construct can check them. Equal bodies pass this check and are then refused by init in the
    // full construct.
    if (!a || !b || !finite(anchr1) || !finite(anchr2)) return nullptr;
    // For example, with both anchors at their bodies' origins and the bodies at world (0,0) and
    // (3,4), max is 5: the bodies may come closer together but never farther apart than they
    // start.
    return construct(a, b, anchr1, anchr2, 0.0f, a->local2World(anchr1).distance(b->local2World(anchr2)));
}

bool PhysicsJointLimit::createConstraints() {
    // A second call keeps the existing constraint and still succeeds.
    if (!_constraints.empty()) return true;
    addConstraint(cpSlideJointNew(solverA(), solverB(), toCp(_anchr1), toCp(_anchr2), _min, _max));
    return true;
}

Vec2 PhysicsJointLimit::getAnchr1() const { return toVec2(cpSlideJointGetAnchorA(_constraints.front())); }

void PhysicsJointLimit::setAnchr1(const Vec2& anchr) {
    physics::setPoint(_constraints.front(), cpSlideJointSetAnchorA, anchr,
                      "PhysicsJointLimit::setAnchr1: non-finite anchor");
}

Vec2 PhysicsJointLimit::getAnchr2() const { return toVec2(cpSlideJointGetAnchorB(_constraints.front())); }

void PhysicsJointLimit::setAnchr2(const Vec2& anchr) {
    physics::setPoint(_constraints.front(), cpSlideJointSetAnchorB, anchr,
                      "PhysicsJointLimit::setAnchr2: non-finite anchor");
}

float PhysicsJointLimit::getMin() const { return static_cast<float>(cpSlideJointGetMin(_constraints.front())); }

void PhysicsJointLimit::setMin(float min) {
    // Only finiteness is checked here; setMax checks the same way.
    physics::setNumber(_constraints.front(), cpSlideJointSetMin, min, finite(min),
                       "PhysicsJointLimit::setMin: non-finite distance");
}

float PhysicsJointLimit::getMax() const { return static_cast<float>(cpSlideJointGetMax(_constraints.front())); }

void PhysicsJointLimit::setMax(float max) {
    physics::setNumber(_constraints.front(), cpSlideJointSetMax, max, finite(max),
                       "PhysicsJointLimit::setMax: non-finite distance");
}

}  // namespace mg

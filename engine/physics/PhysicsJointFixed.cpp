/*
 * Joins two bodies at one anchor with a pivot constraint for position and a gear constraint of
 * phase 0 and ratio 1 for turning, so neither moves nor turns against the other. construct refuses
 * a non-finite anchor.
 */
#include "engine/physics/PhysicsJointFixed.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointFixed* PhysicsJointFixed::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr) {
    return make<PhysicsJointFixed>([&](PhysicsJointFixed* j) {
        j->_anchr = anchr;
        return finite(anchr) && j->init(a, b);
    });
}

bool PhysicsJointFixed::createConstraints() {
    if (!_constraints.empty()) return true;
    addConstraint(cpPivotJointNew(solverA(), solverB(), toCp(_anchr)));
    addConstraint(cpGearJointNew(solverA(), solverB(), 0.0, 1.0));
    return true;
}

}  // namespace mg

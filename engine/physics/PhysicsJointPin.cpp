/*
 * Builds a pivot joint that holds one anchor on each body at the same world point. The scene-point
 * overload turns the pivot into local anchors before building.
 */
#include "engine/physics/PhysicsJointPin.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointPin* PhysicsJointPin::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& pivot) {
    if (!a || !finite(pivot)) return nullptr;
    // a is required because its space defines the anchors. b may be null.
    const Vec2 local = a->world2Local(pivot);
    // With b, each body gets the pivot in its own space, so both anchors meet at that world point
    // when the joint is made. Without b, the second anchor reuses a's local point.
    return construct(a, b, local, b ? b->world2Local(pivot) : local);
}

PhysicsJointPin* PhysicsJointPin::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1, const Vec2& anchr2) {
    return make<PhysicsJointPin>([&](PhysicsJointPin* j) {
        j->_anchr1 = anchr1;
        j->_anchr2 = anchr2;
        return finite(anchr1) && finite(anchr2) && j->init(a, b);
    });
}

bool PhysicsJointPin::createConstraints() {
    if (!_constraints.empty()) return true;
    addConstraint(cpPivotJointNew2(solverA(), solverB(), toCp(_anchr1), toCp(_anchr2)));
    return true;
}

}  // namespace mg

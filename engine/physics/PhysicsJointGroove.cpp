/*
 * Slides an anchor of the second body along a groove of the first through one groove constraint.
 * construct and both groove setters refuse non-finite points and a groove whose two ends coincide,
 * so the groove never has zero length.
 */
#include "engine/physics/PhysicsJointGroove.h"

#include <chipmunk/chipmunk.h>

#include "engine/base/Macros.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointGroove* PhysicsJointGroove::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& grooveA,
                                                  const Vec2& grooveB, const Vec2& anchr2) {
    return make<PhysicsJointGroove>([&](PhysicsJointGroove* j) {
        j->_grooveA = grooveA;
        j->_grooveB = grooveB;
        j->_anchr2 = anchr2;
        // The ends are compared as vectors; for example, ends (0,0) and (0,0) would make a
        // zero-length groove and are refused.
        return finite(grooveA) && finite(grooveB) && finite(anchr2) && grooveA != grooveB && j->init(a, b);
    });
}

bool PhysicsJointGroove::createConstraints() {
    if (!_constraints.empty()) return true;
    addConstraint(cpGrooveJointNew(solverA(), solverB(), toCp(_grooveA), toCp(_grooveB), toCp(_anchr2)));
    return true;
}

Vec2 PhysicsJointGroove::getGrooveA() const { return toVec2(cpGrooveJointGetGrooveA(_constraints.front())); }

void PhysicsJointGroove::setGrooveA(const Vec2& grooveA) {
    // The new end is compared with the B end currently held by the constraint. For example, with B
    // at (5,0), setGrooveA((5,0)) asserts and leaves A where it was.
    MG_ASSERT_RETURN(finite(grooveA) && grooveA != getGrooveB(), "PhysicsJointGroove::setGrooveA: invalid point");
    cpGrooveJointSetGrooveA(_constraints.front(), toCp(grooveA));
}

Vec2 PhysicsJointGroove::getGrooveB() const { return toVec2(cpGrooveJointGetGrooveB(_constraints.front())); }

void PhysicsJointGroove::setGrooveB(const Vec2& grooveB) {
    // The same rule from the other side: B may not be moved onto the current A end.
    MG_ASSERT_RETURN(finite(grooveB) && grooveB != getGrooveA(), "PhysicsJointGroove::setGrooveB: invalid point");
    cpGrooveJointSetGrooveB(_constraints.front(), toCp(grooveB));
}

Vec2 PhysicsJointGroove::getAnchr2() const { return toVec2(cpGrooveJointGetAnchorB(_constraints.front())); }

void PhysicsJointGroove::setAnchr2(const Vec2& anchr) {
    // The anchor only needs to be finite.
    physics::setPoint(_constraints.front(), cpGrooveJointSetAnchorB, anchr,
                      "PhysicsJointGroove::setAnchr2: non-finite anchor");
}

}  // namespace mg

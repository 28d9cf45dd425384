/*
 * Keeps two bodies turning in a ratio through a single gear constraint. construct and setRatio
 * both refuse a ratio of zero or a non-finite value. The accessors work on _constraints.front(),
 * which exists once createConstraints has run.
 */
#include "engine/physics/PhysicsJointGear.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointGear* PhysicsJointGear::construct(PhysicsBody* a, PhysicsBody* b, float phase, float ratio) {
    return make<PhysicsJointGear>([&](PhysicsJointGear* j) {
        j->_phase = phase;
        j->_ratio = ratio;
        // The values are stored before they are checked; on a false result make deletes the joint,
        // so nothing refused is kept.
        return finite(phase) && finite(ratio) && ratio != 0.0f && j->init(a, b);
    });
}

bool PhysicsJointGear::createConstraints() {
    if (!_constraints.empty()) return true;
    addConstraint(cpGearJointNew(solverA(), solverB(), _phase, _ratio));
    return true;
}

float PhysicsJointGear::getPhase() const { return static_cast<float>(cpGearJointGetPhase(_constraints.front())); }

void PhysicsJointGear::setPhase(float phase) {
    // Any finite phase is taken, negative ones included.
    physics::setNumber(_constraints.front(), cpGearJointSetPhase, phase, finite(phase),
                       "PhysicsJointGear::setPhase: non-finite phase");
}

float PhysicsJointGear::getRatio() const { return static_cast<float>(cpGearJointGetRatio(_constraints.front())); }

void PhysicsJointGear::setRatio(float ratio) {
    physics::setNumber(_constraints.front(), cpGearJointSetRatio, ratio, finite(ratio) && ratio != 0.0f,
                       "PhysicsJointGear::setRatio: invalid ratio");
}

}  // namespace mg

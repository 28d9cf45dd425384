/*
 * Wraps a solver rotary limit that keeps b's angle minus a's angle between min and max. The
 * two-body overload reads the bodies' present angles and passes them to the four-argument
 * construct. Reads and writes after createConstraints go to the solver constraint.
 */
#include "engine/physics/PhysicsJointRotaryLimit.h"

#include <chipmunk/chipmunk.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsHelper.h"

namespace mg {

using physics::finite;
using physics::toCp;
using physics::toVec2;

PhysicsJointRotaryLimit* PhysicsJointRotaryLimit::construct(PhysicsBody* a, PhysicsBody* b, float min, float max) {
    return make<PhysicsJointRotaryLimit>([&](PhysicsJointRotaryLimit* j) {
        j->_min = min;
        j->_max = max;
        return finite(min) && finite(max) && j->init(a, b);
    });
}

PhysicsJointRotaryLimit* PhysicsJointRotaryLimit::construct(PhysicsBody* a, PhysicsBody* b) {
    // Both bodies are needed because the angle is read from each of them.
    if (!a || !b) return nullptr;
    // For example, a at 0.5 rad and b at 1.2 rad give 0.7. With min = max = 0.7, the relative
    // angle is locked where it stands now.
    const float angle = static_cast<float>(cpBodyGetAngle(b->solverBody()) - cpBodyGetAngle(a->solverBody()));
    return construct(a, b, angle, angle);
}

bool PhysicsJointRotaryLimit::createConstraints() {
    if (!_constraints.empty()) return true;
    // The limits come from the stored fields only on this first build. Later the setters write
    // straight to the constraint.
    addConstraint(cpRotaryLimitJointNew(solverA(), solverB(), _min, _max));
    return true;
}

float PhysicsJointRotaryLimit::getMin() const {
    return static_cast<float>(cpRotaryLimitJointGetMin(_constraints.front()));
}

void PhysicsJointRotaryLimit::setMin(float min) {
    physics::setNumber(_constraints.front(), cpRotaryLimitJointSetMin, min, finite(min),
                       "PhysicsJointRotaryLimit::setMin: non-finite angle");
}

float PhysicsJointRotaryLimit::getMax() const {
    return static_cast<float>(cpRotaryLimitJointGetMax(_constraints.front()));
}

void PhysicsJointRotaryLimit::setMax(float max) {
    physics::setNumber(_constraints.front(), cpRotaryLimitJointSetMax, max, finite(max),
                       "PhysicsJointRotaryLimit::setMax: non-finite angle");
}

}  // namespace mg

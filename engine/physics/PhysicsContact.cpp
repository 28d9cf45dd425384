/*
 * Builds the contact event for a pair of shapes and records the solver's contact points on each
 * readData call, keeping the previous call's points beside the current ones. Both shapes are
 * retained for as long as the event lives.
 */
#include "engine/physics/PhysicsContact.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>

#include "engine/physics/PhysicsHelper.h"
#include "engine/physics/PhysicsShape.h"

namespace mg {

const char* const PhysicsContact::EVENT_NAME = "PhysicsContactEvent";

PhysicsContact* PhysicsContact::construct(PhysicsShape* a, PhysicsShape* b) { return new PhysicsContact(a, b); }

// Retaining both shapes keeps getShapeA and getShapeB valid while the contact exists; the
// destructor releases them again.
PhysicsContact::PhysicsContact(PhysicsShape* a, PhysicsShape* b) : EventCustom(EVENT_NAME), _shapeA(a), _shapeB(b) {
    _shapeA->retain();
    _shapeB->retain();
}

PhysicsContact::~PhysicsContact() {
    _shapeA->release();
    _shapeB->release();
}

void PhysicsContact::readData(cpArbiter* arbiter) {
    auto data = std::make_unique<PhysicsContactData>();
    // Clamped to POINT_MAX so the loop never writes past points; an arbiter reporting more than 4
    // points would keep only the first 4.
    data->count = std::min(cpArbiterGetCount(arbiter), static_cast<int>(PhysicsContactData::POINT_MAX));
    for (int i = 0; i < data->count; ++i) data->points[i] = physics::toVec2(cpArbiterGetPointA(arbiter, i));
    data->normal = physics::toVec2(cpArbiterGetNormal(arbiter));
    // The current data becomes the pre-contact data (null after the first call), and only then
    // does the new data take its place.
    _preContactData = std::move(_contactData);
    _contactData = std::move(data);
}

}  // namespace mg

/*
 * Narrows the contact listener to contacts between shapes of two given bodies, in either order.
 * init retains both bodies before the base init registers the listener, and the destructor
 * releases them. clone builds a new listener on the same pair, which retains them again for
 * itself.
 */
#include "engine/physics/EventListenerPhysicsContactWithBodies.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"

namespace mg {

EventListenerPhysicsContactWithBodies* EventListenerPhysicsContactWithBodies::create(PhysicsBody* bodyA,
                                                                                     PhysicsBody* bodyB) {
    return initAutoreleased(new EventListenerPhysicsContactWithBodies(),
                            [&](EventListenerPhysicsContactWithBodies* l) { return l->init(bodyA, bodyB); });
}

bool EventListenerPhysicsContactWithBodies::init(PhysicsBody* bodyA, PhysicsBody* bodyB) {
    // The retains come before the base init, so the bodies are held whether or not registration
    // succeeds.
    MG_SAFE_RETAIN(bodyA);
    MG_SAFE_RETAIN(bodyB);
    _a = bodyA;
    _b = bodyB;
    return EventListenerPhysicsContact::init();
}

EventListenerPhysicsContactWithBodies::~EventListenerPhysicsContactWithBodies() {
    MG_SAFE_RELEASE(_a);
    MG_SAFE_RELEASE(_b);
}

bool EventListenerPhysicsContactWithBodies::hitTest(PhysicsShape* shapeA, PhysicsShape* shapeB) {
    PhysicsBody* a = shapeA ? shapeA->getBody() : nullptr;
    PhysicsBody* b = shapeB ? shapeB->getBody() : nullptr;
    // A shape without a body gives null here, so a listener created with a null body also matches
    // shapes that have none.
    return (a == _a && b == _b) || (a == _b && b == _a);
}

EventListenerPhysicsContactWithBodies* EventListenerPhysicsContactWithBodies::clone() {
    return copyCallbacksTo(create(_a, _b));
}

}  // namespace mg

/*
 * Narrows the contact listener to one pair of shapes, matched by pointer in either order. init
 * retains both shapes, and the destructor releases them, so the pointers hitTest compares stay
 * alive as long as the listener. clone creates a listener on the same pair, which retains them
 * again.
 */
#include "engine/physics/EventListenerPhysicsContactWithShapes.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/physics/PhysicsShape.h"

namespace mg {

EventListenerPhysicsContactWithShapes* EventListenerPhysicsContactWithShapes::create(PhysicsShape* shapeA,
                                                                                     PhysicsShape* shapeB) {
    return initAutoreleased(new EventListenerPhysicsContactWithShapes(),
                            [&](EventListenerPhysicsContactWithShapes* l) { return l->init(shapeA, shapeB); });
}

bool EventListenerPhysicsContactWithShapes::init(PhysicsShape* shapeA, PhysicsShape* shapeB) {
    MG_SAFE_RETAIN(shapeA);
    MG_SAFE_RETAIN(shapeB);
    _a = shapeA;
    _b = shapeB;
    return EventListenerPhysicsContact::init();
}

EventListenerPhysicsContactWithShapes::~EventListenerPhysicsContactWithShapes() {
    MG_SAFE_RELEASE(_a);
    MG_SAFE_RELEASE(_b);
}

bool EventListenerPhysicsContactWithShapes::hitTest(PhysicsShape* shapeA, PhysicsShape* shapeB) {
    // Swapped order matches too: a contact reported as (B, A) is heard like (A, B).
    return (shapeA == _a && shapeB == _b) || (shapeA == _b && shapeB == _a);
}

EventListenerPhysicsContactWithShapes* EventListenerPhysicsContactWithShapes::clone() {
    return copyCallbacksTo(create(_a, _b));
}

}  // namespace mg

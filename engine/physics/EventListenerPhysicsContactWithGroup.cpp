/*
 * Narrows the contact listener to contacts in which at least one of the two shapes has a given
 * group. clone rebuilds it on the same group.
 */
#include "engine/physics/EventListenerPhysicsContactWithGroup.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/physics/PhysicsShape.h"

namespace mg {

EventListenerPhysicsContactWithGroup* EventListenerPhysicsContactWithGroup::create(int group) {
    return initAutoreleased(new EventListenerPhysicsContactWithGroup(), [&](EventListenerPhysicsContactWithGroup* l) {
        // The group is stored before init registers the listener, so hitTest never sees the
        // default 0 in place of it.
        l->_group = group;
        return l->init();
    });
}

bool EventListenerPhysicsContactWithGroup::hitTest(PhysicsShape* shapeA, PhysicsShape* shapeB) {
    return (shapeA && shapeA->getGroup() == _group) || (shapeB && shapeB->getGroup() == _group);
}

EventListenerPhysicsContactWithGroup* EventListenerPhysicsContactWithGroup::clone() {
    return copyCallbacksTo(create(_group));
}

}  // namespace mg

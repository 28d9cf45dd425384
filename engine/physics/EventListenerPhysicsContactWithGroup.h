#pragma once
#include "engine/physics/EventListenerPhysicsContact.h"

namespace mg {

// Hears only the contacts in which a shape belongs to a group.
class EventListenerPhysicsContactWithGroup : public EventListenerPhysicsContact {
public:
    static EventListenerPhysicsContactWithGroup* create(int group);

    bool hitTest(PhysicsShape* shapeA, PhysicsShape* shapeB) override;
    EventListenerPhysicsContactWithGroup* clone() override;

protected:
    EventListenerPhysicsContactWithGroup() = default;

    int _group = 0;
};

}  // namespace mg

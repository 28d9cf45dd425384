#pragma once
#include "engine/physics/EventListenerPhysicsContact.h"

namespace mg {

// Hears only the contacts between two shapes (in either order).
class EventListenerPhysicsContactWithShapes : public EventListenerPhysicsContact {
public:
    static EventListenerPhysicsContactWithShapes* create(PhysicsShape* shapeA, PhysicsShape* shapeB);
    ~EventListenerPhysicsContactWithShapes() override;

    bool hitTest(PhysicsShape* shapeA, PhysicsShape* shapeB) override;
    EventListenerPhysicsContactWithShapes* clone() override;

protected:
    EventListenerPhysicsContactWithShapes() = default;
    bool init(PhysicsShape* shapeA, PhysicsShape* shapeB);

    PhysicsShape* _a = nullptr;  // retained
    PhysicsShape* _b = nullptr;  // retained
};

}  // namespace mg

#pragma once
#include "engine/physics/EventListenerPhysicsContact.h"

namespace mg {
class PhysicsBody;

// Hears only the contacts between shapes of two bodies (in either order).
class EventListenerPhysicsContactWithBodies : public EventListenerPhysicsContact {
public:
    static EventListenerPhysicsContactWithBodies* create(PhysicsBody* bodyA, PhysicsBody* bodyB);
    ~EventListenerPhysicsContactWithBodies() override;

    bool hitTest(PhysicsShape* shapeA, PhysicsShape* shapeB) override;
    EventListenerPhysicsContactWithBodies* clone() override;

protected:
    EventListenerPhysicsContactWithBodies() = default;
    bool init(PhysicsBody* bodyA, PhysicsBody* bodyB);

    PhysicsBody* _a = nullptr;  // retained
    PhysicsBody* _b = nullptr;  // retained
};

}  // namespace mg

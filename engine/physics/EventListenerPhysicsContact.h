#pragma once
#include <functional>

#include "engine/runtime/EventListenerCustom.h"

namespace mg {
class PhysicsContact;
class PhysicsContactPostSolve;
class PhysicsContactPreSolve;
class PhysicsShape;

// Hears the contacts of physics worlds. Each phase has its callback; the
// answers of begin and pre-solve tell whether the two shapes collide (any
// listener answering false makes them pass through each other). hitTest
// picks the contacts the listener hears.
class EventListenerPhysicsContact : public EventListenerCustom {
public:
    static EventListenerPhysicsContact* create();

    virtual bool hitTest(PhysicsShape* shapeA, PhysicsShape* shapeB);
    bool checkAvailable() override { return true; }
    EventListenerPhysicsContact* clone() override;

    std::function<bool(PhysicsContact& contact)> onContactBegin;
    std::function<bool(PhysicsContact& contact, PhysicsContactPreSolve& solve)> onContactPreSolve;
    std::function<void(PhysicsContact& contact, const PhysicsContactPostSolve& solve)> onContactPostSolve;
    std::function<void(PhysicsContact& contact)> onContactSeparate;

protected:
    EventListenerPhysicsContact() = default;
    bool init();
    void onContact(EventCustom* event);
    // A copy of this listener's callbacks in a new listener.
    template <class T>
    T* copyCallbacksTo(T* listener) const {
        listener->onContactBegin = onContactBegin;
        listener->onContactPreSolve = onContactPreSolve;
        listener->onContactPostSolve = onContactPostSolve;
        listener->onContactSeparate = onContactSeparate;
        return listener;
    }
};

}  // namespace mg

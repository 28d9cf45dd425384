/*
 * Turns the custom events named after physics contacts into calls of the phase callbacks. init
 * registers onContact under PhysicsContact::EVENT_NAME. onContact passes each contact through the
 * virtual hitTest, then calls the callback of the contact's phase. The subclasses change only
 * hitTest and clone.
 */
#include "engine/physics/EventListenerPhysicsContact.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/physics/PhysicsContact.h"

namespace mg {

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
    return initAutoreleased(new EventListenerPhysicsContact(),
                            [](EventListenerPhysicsContact* l) { return l->init(); });
}

bool EventListenerPhysicsContact::init() {
    return EventListenerCustom::init(PhysicsContact::EVENT_NAME, [this](EventCustom* event) { onContact(event); });
}

// The base listener hears every contact; only the subclasses narrow it.
bool EventListenerPhysicsContact::hitTest(PhysicsShape*, PhysicsShape*) { return true; }

void EventListenerPhysicsContact::onContact(EventCustom* event) {
    // Scripts can send any custom event under the contacts' name.
    auto* contact = dynamic_cast<PhysicsContact*>(event);
    // A failed cast and a refused pair both return before any callback runs, so the contact's
    // result is left untouched.
    if (!contact || !hitTest(contact->getShapeA(), contact->getShapeB())) return;
    // Each callback is called from a copy: it may replace itself.
    switch (contact->getEventCode()) {
        case PhysicsContact::EventCode::BEGIN:
            // The begin answer goes to combineResult on the contact, where it is joined with the
            // answers of the other listeners.
            if (auto begin = onContactBegin) contact->combineResult(begin(*contact));
            break;
        case PhysicsContact::EventCode::PRESOLVE:
            if (auto preSolve = onContactPreSolve) contact->combineResult(preSolve(*contact, contact->preSolve()));
            break;
        case PhysicsContact::EventCode::POSTSOLVE:
            if (auto postSolve = onContactPostSolve) postSolve(*contact, contact->postSolve());
            break;
        case PhysicsContact::EventCode::SEPARATE:
            if (auto separate = onContactSeparate) separate(*contact);
            break;
        case PhysicsContact::EventCode::NONE:
            break;
    }
}

// The copy is a fresh listener from create, with the four callbacks copied onto it.
EventListenerPhysicsContact* EventListenerPhysicsContact::clone() { return copyCallbacksTo(create()); }

}  // namespace mg

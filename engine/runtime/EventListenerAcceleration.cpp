/*
 * Builds acceleration listeners. The base listener's event callback forwards each event's
 * acceleration data, together with the event itself, to the public onAccelerationEvent callback.
 */
#include "engine/runtime/EventListenerAcceleration.h"

#include "engine/runtime/EventAcceleration.h"

namespace mg {

const std::string EventListenerAcceleration::LISTENER_ID = "__mg_acceleration";

// The new listener is handed to autorelease, so a caller that keeps it must retain it or register
// it.
EventListenerAcceleration* EventListenerAcceleration::create(const AccelerationCallback& callback) {
    auto* listener = new EventListenerAcceleration();
    listener->init(callback);
    listener->autorelease();
    return listener;
}

bool EventListenerAcceleration::init(const AccelerationCallback& callback) {
    onAccelerationEvent = callback;
    // The lambda reads onAccelerationEvent when it is called, not when it is made. A callback
    // assigned after create therefore still takes effect. The event is cast to EventAcceleration
    // without a check.
    return EventListener::init(Type::ACCELERATION, LISTENER_ID, [this](Event* event) {
        if (onAccelerationEvent) onAccelerationEvent(&static_cast<EventAcceleration*>(event)->getAcceleration(), event);
    });
}

// The copy gets only the callback. It starts unregistered, enabled, unpaused and with priority 0.
EventListenerAcceleration* EventListenerAcceleration::clone() { return create(onAccelerationEvent); }

}  // namespace mg

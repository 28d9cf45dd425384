/*
 * Builds listeners for named custom events. The event name becomes the listener id, and the base
 * callback casts each event to EventCustom before passing it to the stored callback.
 */
#include "engine/runtime/EventListenerCustom.h"

#include "engine/runtime/EventCustom.h"

namespace mg {

// The listener comes back autoreleased, so the caller must retain it or register it to keep it.
EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
    auto* listener = new EventListenerCustom();
    listener->init(eventName, callback);
    listener->autorelease();
    return listener;
}

// The lambda reads _onCustomEvent when it is called. An empty callback makes each event a no-op.
bool EventListenerCustom::init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback) {
    _onCustomEvent = callback;
    return EventListener::init(Type::CUSTOM, listenerId, [this](Event* event) {
        if (_onCustomEvent) _onCustomEvent(static_cast<EventCustom*>(event));
    });
}

// Both the base callback and _onCustomEvent must be non-empty. init always sets the base one, so
// in practice the result depends on _onCustomEvent.
bool EventListenerCustom::checkAvailable() { return EventListener::checkAvailable() && _onCustomEvent; }

// Keeps the same event name and callback. Registration state, priority, pause and enabled flags
// are not copied.
EventListenerCustom* EventListenerCustom::clone() {
    auto* listener = new EventListenerCustom();
    listener->init(_listenerID, _onCustomEvent);
    listener->autorelease();
    return listener;
}

}  // namespace mg

/*
 * Builds all-at-once touch listeners. Their behaviour lives entirely in four public per-phase
 * callbacks, not in the base event callback.
 */
#include "engine/runtime/EventListenerTouchAllAtOnce.h"

namespace mg {

const std::string EventListenerTouchAllAtOnce::LISTENER_ID = "__mg_touch_all_at_once";

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new EventListenerTouchAllAtOnce();
    listener->init();
    listener->autorelease();
    return listener;
}

// The base callback is null, so onEvent does nothing for this listener. Its callbacks are reached
// only by code that calls them directly.
bool EventListenerTouchAllAtOnce::init() { return EventListener::init(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID, nullptr); }

// Overrides the base check, which would return false because _onEvent is null. Any one of the four
// callbacks being set makes the listener usable.
bool EventListenerTouchAllAtOnce::checkAvailable() {
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

// Copies the four callbacks into a fresh, unregistered listener.
EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() {
    auto* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

}  // namespace mg

/*
 * Builds mouse listeners. The base callback reads each event's mouse type and calls the one public
 * callback that matches it: down, up, move or scroll.
 */
#include "engine/runtime/EventListenerMouse.h"

#include "engine/runtime/EventMouse.h"

namespace mg {

const std::string EventListenerMouse::LISTENER_ID = "__mg_mouse";

EventListenerMouse* EventListenerMouse::create() {
    auto* listener = new EventListenerMouse();
    listener->init();
    listener->autorelease();
    return listener;
}

// The lambda captures this and looks up the callbacks only when an event arrives.
bool EventListenerMouse::init() {
    return EventListener::init(Type::MOUSE, LISTENER_ID, [this](Event* event) {
        auto* mouse = static_cast<EventMouse*>(event);
        // A MOUSE_NONE event leaves this null, so no callback runs.
        MouseCallback* callback = nullptr;
        switch (mouse->getMouseEventType()) {
        case EventMouse::MouseEventType::MOUSE_DOWN: callback = &onMouseDown; break;
        case EventMouse::MouseEventType::MOUSE_UP: callback = &onMouseUp; break;
        case EventMouse::MouseEventType::MOUSE_MOVE: callback = &onMouseMove; break;
        case EventMouse::MouseEventType::MOUSE_SCROLL: callback = &onMouseScroll; break;
        case EventMouse::MouseEventType::MOUSE_NONE: break;
        }
        // Skips both the null case and a matching callback that was never set.
        if (callback && *callback) (*callback)(mouse);
    });
}

// Copies all four callbacks. Listener state such as registration or priority is not carried over.
EventListenerMouse* EventListenerMouse::clone() {
    auto* copy = create();
    copy->onMouseDown = onMouseDown;
    copy->onMouseUp = onMouseUp;
    copy->onMouseMove = onMouseMove;
    copy->onMouseScroll = onMouseScroll;
    return copy;
}

}  // namespace mg

/*
 * Makes focus listeners: create builds and autoreleases one, init registers a FOCUS handler that
 * passes both widgets to onFocusChanged, and clone copies only that callback into a fresh
 * listener.
 */
#include "engine/ui/EventListenerFocus.h"

#include "engine/ui/EventFocus.h"

namespace mg {

const std::string EventListenerFocus::LISTENER_ID = "__mg_focus_event";

EventListenerFocus* EventListenerFocus::create() {
    auto* listener = new EventListenerFocus();
    listener->init();
    listener->autorelease();
    return listener;
}

bool EventListenerFocus::init() {
    return EventListener::init(Type::FOCUS, LISTENER_ID, [this](Event* event) {
        auto* focus = static_cast<EventFocus*>(event);
        // With no callback set, the handler does nothing.
        if (onFocusChanged) onFocusChanged(focus->getWidgetLoseFocus(), focus->getWidgetGetFocus());
    });
}

EventListenerFocus* EventListenerFocus::clone() {
    auto* copy = create();
    copy->onFocusChanged = onFocusChanged;
    return copy;
}

}  // namespace mg

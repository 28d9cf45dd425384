/*
 * Declares a mouse listener with one public callback for each mouse event type.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/runtime/EventListener.h"

namespace mg {
class EventMouse;

class EventListenerMouse : public EventListener {
public:
    using MouseCallback = std::function<void(EventMouse*)>;
    static const std::string LISTENER_ID;

    static EventListenerMouse* create();

    // Always true, even with no callback set. Such a listener simply ignores every event.
    bool checkAvailable() override { return true; }
    EventListenerMouse* clone() override;

    // Any of these four may be left empty; an empty one drops its events.
    MouseCallback onMouseDown;
    MouseCallback onMouseUp;
    MouseCallback onMouseMove;
    MouseCallback onMouseScroll;

protected:
    EventListenerMouse() = default;
    bool init();
};

}  // namespace mg

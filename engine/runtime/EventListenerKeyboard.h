/*
 * Declares a keyboard listener with separate public callbacks for key presses and key releases.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/runtime/EventKeyboard.h"
#include "engine/runtime/EventListener.h"

namespace mg {

class EventListenerKeyboard : public EventListener {
public:
    using KeyCallback = std::function<void(EventKeyboard::KeyCode, Event*)>;
    static const std::string LISTENER_ID;

    static EventListenerKeyboard* create();

    // One callback is enough. Events of the missing kind are simply skipped.
    bool checkAvailable() override { return onKeyPressed || onKeyReleased; }
    EventListenerKeyboard* clone() override;

    // Public, so it can be set or cleared after create.
    KeyCallback onKeyPressed;
    KeyCallback onKeyReleased;

protected:
    EventListenerKeyboard() = default;
    bool init();
};

}  // namespace mg

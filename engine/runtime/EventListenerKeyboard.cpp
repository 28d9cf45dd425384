/*
 * Builds keyboard listeners. Their base callback routes each key event to onKeyPressed or
 * onKeyReleased, depending on the event's pressed flag.
 */
#include "engine/runtime/EventListenerKeyboard.h"

namespace mg {

const std::string EventListenerKeyboard::LISTENER_ID = "__mg_keyboard";

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->init();
    listener->autorelease();
    return listener;
}

// The callbacks are read at event time, so they may be assigned after create.
bool EventListenerKeyboard::init() {
    return EventListener::init(Type::KEYBOARD, LISTENER_ID, [this](Event* event) {
        auto* key = static_cast<EventKeyboard*>(event);
        // A press selects onKeyPressed and a release selects onKeyReleased. If the selected
        // callback is empty, the event is dropped, even when the other callback is set.
        auto& callback = key->isPressed() ? onKeyPressed : onKeyReleased;
        if (callback) callback(key->getKeyCode(), event);
    });
}

// Copies both callbacks into a fresh listener, which starts unregistered.
EventListenerKeyboard* EventListenerKeyboard::clone() {
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

}  // namespace mg

/*
 * Declares a listener tied to one custom event name, whose callback receives the event as an
 * EventCustom.
 */
#pragma once
#include "engine/runtime/EventListener.h"

namespace mg {
class EventCustom;

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       const std::function<void(EventCustom*)>& callback);
    bool checkAvailable() override;
    EventListenerCustom* clone() override;

protected:
    bool init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback);
    std::function<void(EventCustom*)> _onCustomEvent;
};

}  // namespace mg

/*
 * Keeps the event name, which the name accessor gives back, and the kind.
 */
#include "simulator/app/AppEvent.h"

AppEvent::AppEvent(const std::string& eventName, int kind) : mg::EventCustom(eventName), _name(eventName) {
    setKind(kind);
}

AppEvent::~AppEvent() = default;

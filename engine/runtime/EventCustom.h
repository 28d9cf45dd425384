/*
 * Event dispatched by name to the custom listeners filed under that name, carrying an untyped
 * user-data pointer that the event neither allocates nor frees.
 */
#pragma once
#include <string>

#include "engine/runtime/Event.h"

namespace mg {

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _eventName(eventName) {}
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    const std::string& getEventName() const { return _eventName; }

protected:
    void* _userData = nullptr;
    std::string _eventName;
};

}  // namespace mg

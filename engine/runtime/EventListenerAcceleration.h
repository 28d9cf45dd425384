/*
 * Declares a listener whose single callback receives device acceleration data together with the
 * event.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/runtime/EventListener.h"

namespace mg {
class Acceleration;

class EventListenerAcceleration : public EventListener {
public:
    using AccelerationCallback = std::function<void(Acceleration*, Event*)>;
    static const std::string LISTENER_ID;

    static EventListenerAcceleration* create(const AccelerationCallback& callback);

    // Reports the listener usable only while the callback is set. The base version's check of
    // _onEvent is not used here.
    bool checkAvailable() override { return onAccelerationEvent != nullptr; }
    EventListenerAcceleration* clone() override;

    // Public, so a caller may replace or clear it at any time.
    AccelerationCallback onAccelerationEvent;

protected:
    EventListenerAcceleration() = default;
    bool init(const AccelerationCallback& callback);
};

}  // namespace mg

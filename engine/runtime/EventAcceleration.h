/*
 * Event carrying one accelerometer reading, copied in field by field when it is built and handed
 * out by reference for reading or changing in place.
 */
#pragma once
#include "engine/runtime/Acceleration.h"
#include "engine/runtime/Event.h"

namespace mg {

// One accelerometer reading.
class EventAcceleration : public Event {
public:
    explicit EventAcceleration(const Acceleration& acc) : Event(Type::ACCELERATION), _acc(acc.x, acc.y, acc.z, acc.timestamp) {}
    const Acceleration& getAcceleration() const { return _acc; }
    Acceleration& getAcceleration() { return _acc; }

private:
    Acceleration _acc;
};

}  // namespace mg

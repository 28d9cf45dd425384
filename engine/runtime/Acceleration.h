#pragma once
#include "engine/base/Ref.h"

namespace mg {

// One accelerometer reading, in g, with its time in seconds.
class Acceleration : public Ref {
public:
    Acceleration() = default;
    Acceleration(double x, double y, double z, double timestamp) : x(x), y(y), z(z), timestamp(timestamp) {}

    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

}  // namespace mg

#pragma once
#include "engine/math/Vec3.h"

namespace mg {

// One live particle of a 3D particle system: where it was emitted and how
// long it has left.
struct Particle3D {
    Vec3 position;
    float timeToLive = 0.0f;
    float totalTimeToLive = 0.0f;
};

}  // namespace mg

#pragma once
#include "engine/3d/Particle3D.h"

namespace mg {

// A particle of a PU particle system.
struct PUParticle3D : Particle3D {};

}  // namespace mg

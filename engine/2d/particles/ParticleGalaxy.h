#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: particles swirling inwards (200 particles unless told otherwise).
class ParticleGalaxy : public ParticleSystemQuad {
public:
    static ParticleGalaxy* create();
    // Null below 0 particles.
    static ParticleGalaxy* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleGalaxy() = default;
};

}  // namespace mg

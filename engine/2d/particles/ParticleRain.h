#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: drops falling fast, a little slanted (1000 particles unless told otherwise).
class ParticleRain : public ParticleSystemQuad {
public:
    static ParticleRain* create();
    // Null below 0 particles.
    static ParticleRain* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleRain() = default;
};

}  // namespace mg

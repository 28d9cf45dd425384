#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: flames rising from a wide base (250 particles unless told otherwise).
class ParticleFire : public ParticleSystemQuad {
public:
    static ParticleFire* create();
    // Null below 0 particles.
    static ParticleFire* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleFire() = default;
};

}  // namespace mg

#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: a slow grey column (200 particles unless told otherwise).
class ParticleSmoke : public ParticleSystemQuad {
public:
    static ParticleSmoke* create();
    // Null below 0 particles.
    static ParticleSmoke* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleSmoke() = default;
};

}  // namespace mg

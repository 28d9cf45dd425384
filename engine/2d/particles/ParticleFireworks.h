#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: sparks thrown up and falling back (1500 particles unless told otherwise).
class ParticleFireworks : public ParticleSystemQuad {
public:
    static ParticleFireworks* create();
    // Null below 0 particles.
    static ParticleFireworks* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleFireworks() = default;
};

}  // namespace mg

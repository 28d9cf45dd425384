#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: a glowing ball (350 particles unless told otherwise).
class ParticleSun : public ParticleSystemQuad {
public:
    static ParticleSun* create();
    // Null below 0 particles.
    static ParticleSun* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleSun() = default;
};

}  // namespace mg

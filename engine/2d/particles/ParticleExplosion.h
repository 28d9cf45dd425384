#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: one burst in every direction (700 particles unless told otherwise).
class ParticleExplosion : public ParticleSystemQuad {
public:
    static ParticleExplosion* create();
    // Null below 0 particles.
    static ParticleExplosion* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleExplosion() = default;
};

}  // namespace mg

#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: flakes drifting down (700 particles unless told otherwise).
class ParticleSnow : public ParticleSystemQuad {
public:
    static ParticleSnow* create();
    // Null below 0 particles.
    static ParticleSnow* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleSnow() = default;
};

}  // namespace mg

#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: a trail blown up and to the left (150 particles unless told otherwise).
class ParticleMeteor : public ParticleSystemQuad {
public:
    static ParticleMeteor* create();
    // Null below 0 particles.
    static ParticleMeteor* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleMeteor() = default;
};

}  // namespace mg

#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: petals turning around the centre (250 particles unless told otherwise).
class ParticleFlower : public ParticleSystemQuad {
public:
    static ParticleFlower* create();
    // Null below 0 particles.
    static ParticleFlower* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleFlower() = default;
};

}  // namespace mg

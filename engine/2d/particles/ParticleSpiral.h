#pragma once
#include "engine/2d/particles/ParticleSystemQuad.h"

namespace mg {

// A ready-made emitter: arms winding around the centre (500 particles unless told otherwise).
class ParticleSpiral : public ParticleSystemQuad {
public:
    static ParticleSpiral* create();
    // Null below 0 particles.
    static ParticleSpiral* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleSpiral() = default;
};

}  // namespace mg

/*
 * Builds a spiral emitter from one fixed preset. Both factories go through initWithPreset and
 * differ only in the particle room they ask for.
 */
#include "engine/2d/particles/ParticleSpiral.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// Emission rate 0 is derived by initWithPreset: 500 particles over a life of 12 give about 41.7 a
// second.
const ParticleSystemQuad::Preset kPreset = {
    500, ParticleSystem::DURATION_INFINITY, ParticleSystem::Mode::GRAVITY, Vec2(0, 0), 150, 0, -380, 45, 0, 0, 0, 90, 0, 12, 0, 20, 0, -1,
    Color4F(0.5f, 0.5f, 0.5f, 1), Color4F(0.5f, 0.5f, 0.5f, 1), Vec2(0, 0), 0, false};
}  // namespace

ParticleSpiral* ParticleSpiral::create() { return createWithTotalParticles(kPreset.totalParticles); }

ParticleSpiral* ParticleSpiral::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleSpiral(),
                            [&](ParticleSpiral* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

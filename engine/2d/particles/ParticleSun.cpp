/*
 * Builds a sun emitter from one fixed preset. Both factories go through initWithPreset and differ
 * only in the particle room they ask for.
 */
#include "engine/2d/particles/ParticleSun.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// The last field turns on additive blending; emission rate 0 derives 350 / 1 = 350 particles a
// second.
const ParticleSystemQuad::Preset kPreset = {
    350, ParticleSystem::DURATION_INFINITY, ParticleSystem::Mode::GRAVITY, Vec2(0, 0), 20, 5, 0, 0, 0, 0, 0, 90, 360, 1, 0.5f, 30, 10, -1,
    Color4F(0.76f, 0.25f, 0.12f, 1), Color4F(0, 0, 0, 1), Vec2(0, 0), 0, true};
}  // namespace

ParticleSun* ParticleSun::create() { return createWithTotalParticles(kPreset.totalParticles); }

ParticleSun* ParticleSun::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleSun(),
                            [&](ParticleSun* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

/*
 * Builds a smoke emitter from one fixed preset. Both factories go through initWithPreset and
 * differ only in the particle room they ask for.
 */
#include "engine/2d/particles/ParticleSmoke.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// Emission rate 0 is derived by initWithPreset: 200 particles over a life of 4 give 50 a second.
const ParticleSystemQuad::Preset kPreset = {
    200, ParticleSystem::DURATION_INFINITY, ParticleSystem::Mode::GRAVITY, Vec2(0, 0), 25, 10, 0, 0, 0, 0, 0, 90, 5, 4, 1, 60, 10, -1,
    Color4F(0.8f, 0.8f, 0.8f, 1), Color4F(0, 0, 0, 1), Vec2(20, 0), 0, false};
}  // namespace

ParticleSmoke* ParticleSmoke::create() { return createWithTotalParticles(kPreset.totalParticles); }

ParticleSmoke* ParticleSmoke::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleSmoke(),
                            [&](ParticleSmoke* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

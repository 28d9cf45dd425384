/*
 * Builds a ready-made quad particle system from one fixed preset. create passes the preset's own
 * total particle count to createWithTotalParticles. That function makes a new object and
 * initialises it through initAutoreleased with initWithPreset.
 */
#include "engine/2d/particles/ParticleRain.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// Read only through initWithPreset, and its totalParticles field is also the count that create
// uses.
const ParticleSystemQuad::Preset kPreset = {
    1000, ParticleSystem::DURATION_INFINITY, ParticleSystem::Mode::GRAVITY, Vec2(10, -10), 130, 30, 0, 0, 0, 0, 0, -90, 5, 4.5f, 0, 4, 2, -1,
    Color4F(0.7f, 0.8f, 1, 1), Color4F(0.7f, 0.8f, 1, 0.5f), Vec2(240, 0), 20, false};
}  // namespace

ParticleRain* ParticleRain::create() { return createWithTotalParticles(kPreset.totalParticles); }

// The caller's count goes to initWithPreset alongside the preset, so the same preset serves any
// size of system.
ParticleRain* ParticleRain::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleRain(),
                            [&](ParticleRain* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

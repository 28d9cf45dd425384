/*
 * Builds a ready-made quad particle system from one fixed preset. create passes the preset's own
 * total particle count to createWithTotalParticles. That function makes a new object and
 * initialises it through initAutoreleased with initWithPreset.
 */
#include "engine/2d/particles/ParticleFire.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// Read only through initWithPreset, and its totalParticles field is also the count that create
// uses.
const ParticleSystemQuad::Preset kPreset = {
    250, ParticleSystem::DURATION_INFINITY, ParticleSystem::Mode::GRAVITY, Vec2(0, 0), 60, 20, 0, 0, 0, 0, 0, 90, 10, 3, 0.25f, 54, 10, -1,
    Color4F(0.76f, 0.25f, 0.12f, 1), Color4F(0, 0, 0, 1), Vec2(40, 20), 0, true};
}  // namespace

ParticleFire* ParticleFire::create() { return createWithTotalParticles(kPreset.totalParticles); }

// The caller's count goes to initWithPreset alongside the preset, so the same preset serves any
// size of system.
ParticleFire* ParticleFire::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleFire(),
                            [&](ParticleFire* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

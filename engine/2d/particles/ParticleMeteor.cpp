/*
 * Builds a ready-made quad particle system from one fixed preset. create passes the preset's own
 * total particle count to createWithTotalParticles. That function makes a new object and
 * initialises it through initAutoreleased with initWithPreset.
 */
#include "engine/2d/particles/ParticleMeteor.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// Read only through initWithPreset, and its totalParticles field is also the count that create
// uses.
const ParticleSystemQuad::Preset kPreset = {
    150, ParticleSystem::DURATION_INFINITY, ParticleSystem::Mode::GRAVITY, Vec2(-200, 200), 15, 5, 0, 0, 0, 0, 0, 90, 360, 2, 1, 60, 10, -1,
    Color4F(0.2f, 0.4f, 0.7f, 1), Color4F(0, 0, 0, 1), Vec2(0, 0), 0, true};
}  // namespace

ParticleMeteor* ParticleMeteor::create() { return createWithTotalParticles(kPreset.totalParticles); }

// The caller's count goes to initWithPreset alongside the preset, so the same preset serves any
// size of system.
ParticleMeteor* ParticleMeteor::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleMeteor(),
                            [&](ParticleMeteor* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

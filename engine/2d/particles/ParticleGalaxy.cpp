/*
 * Builds a ready-made quad particle system from one fixed preset. create passes the preset's own
 * total particle count to createWithTotalParticles. That function makes a new object and
 * initialises it through initAutoreleased with initWithPreset.
 */
#include "engine/2d/particles/ParticleGalaxy.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// Read only through initWithPreset, and its totalParticles field is also the count that create
// uses.
const ParticleSystemQuad::Preset kPreset = {
    200, ParticleSystem::DURATION_INFINITY, ParticleSystem::Mode::GRAVITY, Vec2(0, 0), 60, 10, -80, 80, 0, 0, 0, 90, 360, 4, 1, 37, 10, -1,
    Color4F(0.12f, 0.25f, 0.76f, 1), Color4F(0, 0, 0, 1), Vec2(0, 0), 0, true};
}  // namespace

ParticleGalaxy* ParticleGalaxy::create() { return createWithTotalParticles(kPreset.totalParticles); }

// The caller's count goes to initWithPreset alongside the preset, so the same preset serves any
// size of system.
ParticleGalaxy* ParticleGalaxy::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleGalaxy(),
                            [&](ParticleGalaxy* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

/*
 * Builds a ready-made quad particle system from one fixed preset. create passes the preset's own
 * total particle count to createWithTotalParticles. That function makes a new object and
 * initialises it through initAutoreleased with initWithPreset.
 */
#include "engine/2d/particles/ParticleFireworks.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// Read only through initWithPreset, and its totalParticles field is also the count that create
// uses.
const ParticleSystemQuad::Preset kPreset = {
    1500, ParticleSystem::DURATION_INFINITY, ParticleSystem::Mode::GRAVITY, Vec2(0, -90), 180, 50, 0, 0, 0, 0, 0, 90, 20, 3.5f, 1, 8, 2, -1,
    Color4F(0.5f, 0.5f, 0.5f, 1), Color4F(0.1f, 0.1f, 0.1f, 0.2f), Vec2(0, 0), 0, false};
}  // namespace

ParticleFireworks* ParticleFireworks::create() { return createWithTotalParticles(kPreset.totalParticles); }

// The caller's count goes to initWithPreset alongside the preset, so the same preset serves a
// system of any size.
ParticleFireworks* ParticleFireworks::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleFireworks(),
                            [&](ParticleFireworks* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

/*
 * Builds a ready-made quad particle system from one fixed preset. create passes the preset's own
 * total particle count to createWithTotalParticles. That function makes a new object and
 * initialises it through initAutoreleased with initWithPreset.
 */
#include "engine/2d/particles/ParticleExplosion.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// Read only through initWithPreset, and its totalParticles field is also the count that create
// uses.
const ParticleSystemQuad::Preset kPreset = {
    700, 0.1f, ParticleSystem::Mode::GRAVITY, Vec2(0, 0), 70, 40, 0, 0, 0, 0, 0, 90, 360, 5, 2, 15, 10, -1,
    Color4F(0.7f, 0.1f, 0.2f, 1), Color4F(0.5f, 0.5f, 0.5f, 0), Vec2(0, 0), 0, false};
}  // namespace

ParticleExplosion* ParticleExplosion::create() { return createWithTotalParticles(kPreset.totalParticles); }

// The caller's count goes to initWithPreset alongside the preset, so the same preset serves any
// size of system.
ParticleExplosion* ParticleExplosion::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleExplosion(),
                            [&](ParticleExplosion* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

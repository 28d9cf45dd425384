/*
 * Builds a snow emitter from one fixed preset. Both factories go through initWithPreset and differ
 * only in the particle room they ask for.
 */
#include "engine/2d/particles/ParticleSnow.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

namespace {
// The explicit emission rate of 10 a second is kept whatever particle count is asked for.
const ParticleSystemQuad::Preset kPreset = {
    700, ParticleSystem::DURATION_INFINITY, ParticleSystem::Mode::GRAVITY, Vec2(0, -1), 5, 1, 0, 1, 0, 0, 0, -90, 5, 45, 15, 10, 5, -1,
    Color4F(1, 1, 1, 1), Color4F(1, 1, 1, 0), Vec2(240, 0), 10, false};
}  // namespace

ParticleSnow* ParticleSnow::create() { return createWithTotalParticles(kPreset.totalParticles); }

ParticleSnow* ParticleSnow::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleSnow(),
                            [&](ParticleSnow* system) { return system->initWithPreset(kPreset, numberOfParticles); });
}

}  // namespace mg

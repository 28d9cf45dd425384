/*
 * Creates quad particle systems empty, from a list file, from an in-memory map or from a
 * ready-made Preset. Each texture setter keeps _textureRect in step with the last texture given.
 */
#include "engine/2d/particles/ParticleSystemQuad.h"

#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"

namespace mg {

ParticleSystemQuad* ParticleSystemQuad::create() { return createWithTotalParticles(DEFAULT_PARTICLES); }

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& filename) {
    return initAutoreleased(new ParticleSystemQuad(),
                            [&](ParticleSystemQuad* system) { return system->initWithFile(filename); });
}

// No directory is given, so a texture file name is looked up without a folder prefix.
ParticleSystemQuad* ParticleSystemQuad::create(ValueMap& dictionary) {
    return initAutoreleased(new ParticleSystemQuad(),
                            [&](ParticleSystemQuad* system) { return system->initWithDictionary(dictionary, ""); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleSystemQuad(), [&](ParticleSystemQuad* system) {
        return system->initWithTotalParticles(numberOfParticles);
    });
}

bool ParticleSystemQuad::initWithPreset(const Preset& preset, int totalParticles) {
    // Only the Preset's fields are set; the variances it lacks keep their current values, which
    // are the member defaults on a new system.
    if (!initWithTotalParticles(totalParticles)) return false;
    _duration = preset.duration;
    _emitterMode = preset.mode;
    _gravity = preset.gravity;
    _speed = preset.speed;
    _speedVar = preset.speedVar;
    _radialAccel = preset.radialAccel;
    _tangentialAccel = preset.tangentialAccel;
    _startRadius = preset.startRadius;
    _endRadius = preset.endRadius;
    _rotatePerSecond = preset.rotatePerSecond;
    _angle = preset.angle;
    _angleVar = preset.angleVar;
    _life = preset.life;
    _lifeVar = preset.lifeVar;
    _startSize = preset.startSize;
    _startSizeVar = preset.startSizeVar;
    _endSize = preset.endSize;
    _startColor = preset.startColor;
    _endColor = preset.endColor;
    _posVar = preset.posVar;
    // A zero rate is derived from the cut particle count, not from preset.totalParticles, e.g.
    // smoke created with 100 particles and a life of 4 emits 25 a second.
    _emissionRate = preset.emissionRate > 0.0f ? preset.emissionRate
                    : preset.life > 0.0f     ? static_cast<float>(_totalParticles) / preset.life
                                             : 0.0f;
    setBlendAdditive(preset.additive);
    return true;
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    ParticleSystem::setTexture(texture);
    // The rectangle spans the whole texture from the origin; null leaves an empty rectangle.
    _textureRect = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect();
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    // Calls the base setter directly, so the override does not replace the given rectangle with
    // the whole texture.
    ParticleSystem::setTexture(texture);
    _textureRect = rect;
}

void ParticleSystemQuad::setDisplayFrame(SpriteFrame* spriteFrame) {
    if (!spriteFrame) {
        log("ParticleSystemQuad::setDisplayFrame: no sprite frame");
        return;
    }
    setTextureWithRect(spriteFrame->getTexture(), spriteFrame->getRect());
}

void ParticleSystemQuad::listenRendererRecreated(EventCustom*) {}

}  // namespace mg

#pragma once
#include <string>

#include "engine/2d/particles/ParticleSystem.h"
#include "engine/math/Rect.h"

namespace mg {
class EventCustom;
class SpriteFrame;

// A particle system whose particles show one rectangle of its texture (the
// whole texture unless a rectangle or a sprite frame says otherwise).
class ParticleSystemQuad : public ParticleSystem {
public:
    static constexpr int DEFAULT_PARTICLES = 150;

    // An empty system with room for DEFAULT_PARTICLES.
    static ParticleSystemQuad* create();
    // From a particle property list; null when it does not load.
    static ParticleSystemQuad* create(const std::string& filename);
    // From the values of a particle property list; null without "maxParticles".
    static ParticleSystemQuad* create(ValueMap& dictionary);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    void setTexture(Texture2D* texture) override;
    // The texture and rectangle of the frame; null is refused.
    void setDisplayFrame(SpriteFrame* spriteFrame);
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }
    // The renderer lost its buffers; the system draws nothing, so nothing is rebuilt.
    void listenRendererRecreated(EventCustom* event);

    // The values that make a ready-made emitter.
    struct Preset {
        int totalParticles;
        float duration;
        Mode mode;
        Vec2 gravity;
        float speed, speedVar;
        float radialAccel, tangentialAccel;
        float startRadius, endRadius, rotatePerSecond;
        float angle, angleVar;
        float life, lifeVar;
        float startSize, startSizeVar, endSize;
        Color4F startColor, endColor;
        Vec2 posVar;
        float emissionRate;  // 0: totalParticles / life
        bool additive;
    };

protected:
    ParticleSystemQuad() = default;
    // The preset's values, with room for totalParticles.
    bool initWithPreset(const Preset& preset, int totalParticles);

    Rect _textureRect;
};

}  // namespace mg

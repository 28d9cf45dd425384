#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Value.h"
#include "engine/base/WeakPtr.h"

namespace mg {
class ParticleBatchNode;
class Texture2D;

// An emitter node. Particles are counted, not drawn: while active the system
// emits emissionRate particles a second up to totalParticles, each lives for
// life +- lifeVar seconds, and the system stops when its duration is over.
// A finished system whose auto-remove flag is set leaves its parent.
class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY, RADIUS };
    enum class PositionType { FREE, RELATIVE, GROUPED };

    static constexpr float DURATION_INFINITY = -1.0f;
    // Bound on the number of particles of one system: a larger count is cut to it.
    static constexpr int MAX_PARTICLES = 100000;

    // From a particle property list; null when it does not load.
    static ParticleSystem* create(const std::string& plistFile);
    // An empty system with room for numberOfParticles (null below 0).
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);

    // Emits one particle; false when the system is full.
    bool addParticle();
    bool isFull() const { return _particleCount >= static_cast<unsigned int>(_totalParticles); }
    unsigned int getParticleCount() const { return _particleCount; }
    virtual int getTotalParticles() const { return _totalParticles; }
    // Cut to 0..MAX_PARTICLES; particles beyond the new total expire.
    virtual void setTotalParticles(int totalParticles);

    void stopSystem();
    // Starts emitting again from an empty system.
    void resetSystem();
    virtual bool isActive() const { return _isActive; }
    virtual void postStep() {}
    virtual void updateWithNoTime() { update(0.0f); }
    void update(float dt) override;
    virtual bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }
    virtual void setAutoRemoveOnFinish(bool value) { _isAutoRemoveOnFinish = value; }

    virtual Texture2D* getTexture() const { return _texture; }
    // Retains the new texture and releases the old one.
    virtual void setTexture(Texture2D* texture);
    virtual const BlendFunc& getBlendFunc() const { return _blendFunc; }
    virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    virtual bool isBlendAdditive() const { return _blendFunc == BlendFunc::ADDITIVE; }
    virtual void setBlendAdditive(bool value) {
        _blendFunc = value ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED;
    }
    // The batch node that draws the system, if any (not held).
    virtual ParticleBatchNode* getBatchNode() const;
    virtual void setBatchNode(ParticleBatchNode* batchNode);
    int getAtlasIndex() const { return _atlasIndex; }
    void setAtlasIndex(int index) { _atlasIndex = index; }

    Mode getEmitterMode() const { return _emitterMode; }
    void setEmitterMode(Mode mode) { _emitterMode = mode; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setSourcePosition(const Vec2& pos) { _sourcePosition = pos; }
    const Vec2& getPosVar() const { return _posVar; }
    void setPosVar(const Vec2& pos) { _posVar = pos; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color4F& color) { _startColorVar = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color4F& color) { _endColorVar = color; }

    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    float getLife() const { return _life; }
    void setLife(float life) { _life = life; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float lifeVar) { _lifeVar = lifeVar; }
    float getAngle() const { return _angle; }
    void setAngle(float angle) { _angle = angle; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float angleVar) { _angleVar = angleVar; }
    float getStartSize() const { return _startSize; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float sizeVar) { _startSizeVar = sizeVar; }
    float getEndSize() const { return _endSize; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float sizeVar) { _endSizeVar = sizeVar; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpin(float spin) { _startSpin = spin; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setStartSpinVar(float spinVar) { _startSpinVar = spinVar; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpin(float spin) { _endSpin = spin; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setEndSpinVar(float spinVar) { _endSpinVar = spinVar; }
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float rate) { _emissionRate = rate; }

    // Gravity mode.
    virtual const Vec2& getGravity() const { return _gravity; }
    virtual void setGravity(const Vec2& gravity) { _gravity = gravity; }
    virtual float getSpeed() const { return _speed; }
    virtual void setSpeed(float speed) { _speed = speed; }
    virtual float getSpeedVar() const { return _speedVar; }
    virtual void setSpeedVar(float speedVar) { _speedVar = speedVar; }
    virtual float getTangentialAccel() const { return _tangentialAccel; }
    virtual void setTangentialAccel(float accel) { _tangentialAccel = accel; }
    virtual float getTangentialAccelVar() const { return _tangentialAccelVar; }
    virtual void setTangentialAccelVar(float accelVar) { _tangentialAccelVar = accelVar; }
    virtual float getRadialAccel() const { return _radialAccel; }
    virtual void setRadialAccel(float accel) { _radialAccel = accel; }
    virtual float getRadialAccelVar() const { return _radialAccelVar; }
    virtual void setRadialAccelVar(float accelVar) { _radialAccelVar = accelVar; }
    virtual bool getRotationIsDir() const { return _rotationIsDir; }
    virtual void setRotationIsDir(bool value) { _rotationIsDir = value; }
    // Radius mode.
    virtual float getStartRadius() const { return _startRadius; }
    virtual void setStartRadius(float radius) { _startRadius = radius; }
    virtual float getStartRadiusVar() const { return _startRadiusVar; }
    virtual void setStartRadiusVar(float radiusVar) { _startRadiusVar = radiusVar; }
    virtual float getEndRadius() const { return _endRadius; }
    virtual void setEndRadius(float radius) { _endRadius = radius; }
    virtual float getEndRadiusVar() const { return _endRadiusVar; }
    virtual void setEndRadiusVar(float radiusVar) { _endRadiusVar = radiusVar; }
    virtual float getRotatePerSecond() const { return _rotatePerSecond; }
    virtual void setRotatePerSecond(float degrees) { _rotatePerSecond = degrees; }
    virtual float getRotatePerSecondVar() const { return _rotatePerSecondVar; }
    virtual void setRotatePerSecondVar(float degrees) { _rotatePerSecondVar = degrees; }

    void onEnter() override;
    void onExit() override;
    std::string getDescription() const override;

protected:
    ParticleSystem() = default;
    ~ParticleSystem() override;
    bool initWithTotalParticles(int numberOfParticles);
    // Reads a particle property list; textures are found beside it.
    bool initWithFile(const std::string& plistFile);
    // Reads the emitter from the map; a texture file is looked up under
    // directory. False, with the system unchanged where it failed, when the
    // map holds no particle count.
    bool initWithDictionary(const ValueMap& dictionary, const std::string& directory);
    // The texture named by the map, or decoded from its embedded image.
    Texture2D* textureFromDictionary(const ValueMap& dictionary, const std::string& directory) const;
    // A pseudo-random number in [-1, 1], the same sequence for every system.
    float random11();

    std::vector<float> _timeToLive;  // one per living particle
    unsigned int _particleCount = 0;
    int _totalParticles = 0;
    float _emitCounter = 0.0f;
    float _elapsed = 0.0f;
    bool _isActive = true;
    bool _isAutoRemoveOnFinish = false;
    uint32_t _seed = 1;

    Texture2D* _texture = nullptr;  // retained
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    WeakPtr<ParticleBatchNode> _batchNode;
    int _atlasIndex = 0;

    Mode _emitterMode = Mode::GRAVITY;
    PositionType _positionType = PositionType::FREE;
    Vec2 _sourcePosition;
    Vec2 _posVar;
    Color4F _startColor;
    Color4F _startColorVar;
    Color4F _endColor;
    Color4F _endColorVar;
    float _duration = DURATION_INFINITY;
    float _life = 0.0f;
    float _lifeVar = 0.0f;
    float _angle = 0.0f;
    float _angleVar = 0.0f;
    float _startSize = 0.0f;
    float _startSizeVar = 0.0f;
    float _endSize = 0.0f;
    float _endSizeVar = 0.0f;
    float _startSpin = 0.0f;
    float _startSpinVar = 0.0f;
    float _endSpin = 0.0f;
    float _endSpinVar = 0.0f;
    float _emissionRate = 0.0f;
    Vec2 _gravity;
    float _speed = 0.0f;
    float _speedVar = 0.0f;
    float _tangentialAccel = 0.0f;
    float _tangentialAccelVar = 0.0f;
    float _radialAccel = 0.0f;
    float _radialAccelVar = 0.0f;
    bool _rotationIsDir = false;
    float _startRadius = 0.0f;
    float _startRadiusVar = 0.0f;
    float _endRadius = 0.0f;
    float _endRadiusVar = 0.0f;
    float _rotatePerSecond = 0.0f;
    float _rotatePerSecondVar = 0.0f;
};

}  // namespace mg

/*
 * Sets up an emitter, either empty or from a particle property list, and then simulates only
 * counts and lifetimes. initWithFile reads the list and passes its folder to initWithDictionary,
 * which resets defaults through initWithTotalParticles, copies each field and resolves a texture.
 * Once onEnter schedules it, update turns elapsed time into emissions and ages each entry of
 * _timeToLive. It also stops the run after its duration and can remove the node from its parent.
 * The texture is held by retain and release.
 */
#include "engine/2d/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/2d/particles/ParticleBatchNode.h"
#include "engine/base/Base64.h"
#include "engine/base/Inflater.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/RefHold.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/runtime/Director.h"

namespace mg {

namespace {
// Bound on an embedded image, packed and unpacked.
constexpr size_t kMaxEmbeddedImage = 16u << 20;

float number(const ValueMap& map, const char* key) { return valueAt(map, key).asFloat(); }
Vec2 vec2(const ValueMap& map, const char* x, const char* y) { return Vec2(number(map, x), number(map, y)); }
// Reads four keys built from the prefix, e.g. "startColor" reads startColorRed, startColorGreen,
// startColorBlue and startColorAlpha.
Color4F color(const ValueMap& map, const std::string& prefix) {
    return Color4F(number(map, (prefix + "Red").c_str()), number(map, (prefix + "Green").c_str()),
                   number(map, (prefix + "Blue").c_str()), number(map, (prefix + "Alpha").c_str()));
}
int clampCount(int count) { return std::min(std::max(count, 0), ParticleSystem::MAX_PARTICLES); }
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return initAutoreleased(new ParticleSystem(), [&](ParticleSystem* system) { return system->initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    return initAutoreleased(new ParticleSystem(),
                            [&](ParticleSystem* system) { return system->initWithTotalParticles(numberOfParticles); });
}

ParticleSystem::~ParticleSystem() {
    if (_texture) _texture->release();
}

// A negative count fails before init() runs; a count above MAX_PARTICLES is accepted but cut.
// Activity, blend, position type, mode and auto-remove are reset here, so every init path starts
// from these values.
bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (numberOfParticles < 0 || !init()) return false;
    _totalParticles = clampCount(numberOfParticles);
    _isActive = true;
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    _positionType = PositionType::FREE;
    _emitterMode = Mode::GRAVITY;
    _isAutoRemoveOnFinish = false;
    return true;
}

// An empty map counts as a failed load. The directory keeps its trailing slash, e.g.
// "fx/fire.plist" gives "fx/", and a bare name gives an empty directory.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(plistFile);
    const ValueMap dictionary = files->getValueMapFromFile(path);
    if (dictionary.empty()) {
        log("ParticleSystem: no particle list in '%s'", plistFile.c_str());
        return false;
    }
    const size_t slash = path.rfind('/');
    return initWithDictionary(dictionary, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& directory) {
    const Value& maxParticles = valueAt(dictionary, "maxParticles");
    // The count check comes first, so a map without maxParticles leaves the system untouched;
    // every line after it overwrites what initWithTotalParticles set.
    if (maxParticles.isNull() || !initWithTotalParticles(maxParticles.asInt())) return false;
    _angle = number(dictionary, "angle");
    _angleVar = number(dictionary, "angleVariance");
    _duration = number(dictionary, "duration");
    _blendFunc.src = static_cast<unsigned int>(valueAt(dictionary, "blendFuncSource").asInt());
    _blendFunc.dst = static_cast<unsigned int>(valueAt(dictionary, "blendFuncDestination").asInt());
    _startColor = color(dictionary, "startColor");
    _startColorVar = color(dictionary, "startColorVariance");
    _endColor = color(dictionary, "finishColor");
    _endColorVar = color(dictionary, "finishColorVariance");
    _startSize = number(dictionary, "startParticleSize");
    _startSizeVar = number(dictionary, "startParticleSizeVariance");
    _endSize = number(dictionary, "finishParticleSize");
    _endSizeVar = number(dictionary, "finishParticleSizeVariance");
    _sourcePosition = vec2(dictionary, "sourcePositionx", "sourcePositiony");
    _posVar = vec2(dictionary, "sourcePositionVariancex", "sourcePositionVariancey");
    _startSpin = number(dictionary, "rotationStart");
    _startSpinVar = number(dictionary, "rotationStartVariance");
    _endSpin = number(dictionary, "rotationEnd");
    _endSpinVar = number(dictionary, "rotationEndVariance");
    // Only emitterType 1 selects radius mode; any other value gives gravity.
    _emitterMode = valueAt(dictionary, "emitterType").asInt() == 1 ? Mode::RADIUS : Mode::GRAVITY;
    _gravity = vec2(dictionary, "gravityx", "gravityy");
    _speed = number(dictionary, "speed");
    _speedVar = number(dictionary, "speedVariance");
    _radialAccel = number(dictionary, "radialAcceleration");
    _radialAccelVar = number(dictionary, "radialAccelVariance");
    _tangentialAccel = number(dictionary, "tangentialAcceleration");
    _tangentialAccelVar = number(dictionary, "tangentialAccelVariance");
    _rotationIsDir = valueAt(dictionary, "rotationIsDir").asBool();
    _startRadius = number(dictionary, "maxRadius");
    _startRadiusVar = number(dictionary, "maxRadiusVariance");
    _endRadius = number(dictionary, "minRadius");
    _endRadiusVar = number(dictionary, "minRadiusVariance");
    _rotatePerSecond = number(dictionary, "rotatePerSecond");
    _rotatePerSecondVar = number(dictionary, "rotatePerSecondVariance");
    _life = number(dictionary, "particleLifespan");
    _lifeVar = number(dictionary, "particleLifespanVariance");
    const Value& rate = valueAt(dictionary, "emissionRate");
    // Without an emissionRate key the count is spread over one life, e.g. 300 particles and a life
    // of 2 give 150 a second. A life of 0 or less gives 0, and update then never emits.
    _emissionRate = !rate.isNull() ? rate.asFloat() : _life > 0.0f ? _totalParticles / _life : 0.0f;
    // When nothing resolves, a null texture is stored and the init still succeeds.
    setTexture(textureFromDictionary(dictionary, directory));
    return true;
}

// Tries in order: the named file loaded through the cache (used as is when absolute, else under
// directory), then the cache entry keyed by the bare name, then the embedded image data.
Texture2D* ParticleSystem::textureFromDictionary(const ValueMap& dictionary, const std::string& directory) const {
    const std::string name = valueAt(dictionary, "textureFileName").asString();
    TextureCache* cache = Director::getInstance()->getTextureCache();
    if (!name.empty()) {
        FileUtils* files = FileUtils::getInstance();
        const std::string beside = files->isAbsolutePath(name) ? name : directory + name;
        if (files->isFileExist(beside))
            if (Texture2D* texture = cache->addImage(beside)) return texture;
        if (Texture2D* texture = cache->getTextureForKey(name)) return texture;
    }
    const std::string embedded = valueAt(dictionary, "textureImageData").asString();
    if (embedded.empty()) return nullptr;
    std::vector<unsigned char> packed, bytes;
    if (!Base64::decode(embedded.data(), embedded.size(), packed, kMaxEmbeddedImage)) {
        log("ParticleSystem: textureImageData is not base64");
        return nullptr;
    }
    // Gzip data, or data of at least two bytes starting with 0x78, is inflated; anything else is
    // taken as raw image bytes.
    const bool compressed = Inflater::isGzip(packed.data(), packed.size()) || (packed.size() > 1 && packed[0] == 0x78);
    if (compressed && !Inflater::inflate(packed.data(), packed.size(), bytes, kMaxEmbeddedImage)) {
        log("ParticleSystem: textureImageData does not unpack");
        return nullptr;
    }
    Image* image = new Image();
    Texture2D* texture = nullptr;
    const std::vector<unsigned char>& data = compressed ? bytes : packed;
    // A texture without a file name is cached under its byte count, e.g. 5120 bytes give
    // "particle-texture-5120".
    if (image->initWithImageData(data.data(), data.size()))
        texture = cache->addImage(image, name.empty() ? "particle-texture-" + std::to_string(data.size()) : name);
    else
        log("ParticleSystem: textureImageData is no image");
    image->release();
    return texture;
}

float ParticleSystem::random11() {
    // The step wraps modulo 2^32. The top 24 bits divided by 2^23 give [0, 2), shifted to [-1, 1).
    // From seed 1 the first call yields about -0.527, and each new system repeats that sequence.
    _seed = _seed * 1664525u + 1013904223u;
    return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

bool ParticleSystem::addParticle() {
    if (isFull()) return false;
    // Life is jittered by up to lifeVar either way and floored at 0, e.g. life 4 and lifeVar 1
    // give 3 to 5 seconds; a 0 entry expires at the next update.
    _timeToLive.push_back(std::max(0.0f, _life + _lifeVar * random11()));
    ++_particleCount;
    return true;
}

void ParticleSystem::setTotalParticles(int totalParticles) {
    _totalParticles = clampCount(totalParticles);
    // Only shrinking trims: the newest entries, at the tail, are dropped and the count follows.
    // Growing leaves living particles alone.
    if (_timeToLive.size() > static_cast<size_t>(_totalParticles)) {
        _timeToLive.resize(static_cast<size_t>(_totalParticles));
        _particleCount = static_cast<unsigned int>(_totalParticles);
    }
}

void ParticleSystem::stopSystem() {
    _isActive = false;
    // Setting elapsed to duration marks the run as spent; living particles still age out in
    // update.
    _elapsed = _duration;
    _emitCounter = 0.0f;
}

void ParticleSystem::resetSystem() {
    _isActive = true;
    _elapsed = 0.0f;
    _emitCounter = 0.0f;
    _timeToLive.clear();
    _particleCount = 0;
}

void ParticleSystem::update(float dt) {
    RefHold hold(this);  // leaving the parent may drop the last other reference
    Node::update(dt);
    // Negative and NaN steps both fail dt >= 0 and count as no time.
    if (!(dt >= 0.0f)) dt = 0.0f;
    if (_isActive && _emissionRate > 0.0f) {
        // The rate here is seconds per particle: at 50 a second it is 0.02, so a step of 0.05
        // emits two and carries 0.01 to the next step.
        const float rate = 1.0f / _emissionRate;
        // A full system banks no time, so freeing room does not release a burst.
        if (!isFull()) _emitCounter += dt;
        while (!isFull() && _emitCounter >= rate) {
            addParticle();
            _emitCounter -= rate;
        }
        _elapsed += dt;
        // DURATION_INFINITY never stops the run; otherwise the system stops on the first step
        // where elapsed exceeds duration.
        if (_duration != DURATION_INFINITY && _duration < _elapsed) stopSystem();
    }
    // Each particle ages; those whose life is over expire.
    size_t living = 0;
    // Compacts in place and keeps the order; particles emitted in this step already lose dt here.
    for (float ttl : _timeToLive)
        if (ttl - dt > 0.0f) _timeToLive[living++] = ttl - dt;
    _timeToLive.resize(living);
    _particleCount = static_cast<unsigned int>(living);
    // Removal needs a stopped, empty system with the flag set and a parent still present. Updates
    // are unscheduled first, and the RefHold above keeps this object alive through removeChild.
    if (!_isActive && _particleCount == 0 && _isAutoRemoveOnFinish && _parent.get()) {
        unscheduleUpdate();
        _parent->removeChild(this, true);
    }
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // The new texture is retained before the old one is released, and setting the current texture
    // again changes no count.
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

ParticleBatchNode* ParticleSystem::getBatchNode() const { return _batchNode.get(); }

void ParticleSystem::setBatchNode(ParticleBatchNode* batchNode) { _batchNode = batchNode; }

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Updates run from entering until onExit unschedules them, which it does before the base exit.
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

std::string ParticleSystem::getDescription() const {
    char text[80];
    std::snprintf(text, sizeof text, "<ParticleSystem | Tag = %d, Particles = %d>", _tag, _totalParticles);
    return text;
}

}  // namespace mg

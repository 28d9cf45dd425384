/*
 * Reads a PU particle system from a JSON system file. On top of the base system, it adds a clock
 * since start, forced updates and emission, cloning, world position and scale, and lists of
 * emitters, listeners, behaviour templates and observers. initWithFile fills the quota, material
 * name and a new emitter from the file, and everything else keeps its defaults until set. clone
 * and copyAttributesTo share the listed objects with the copy rather than duplicating them.
 */
#include "engine/3d/PUParticleSystem3D.h"

#include <rapidjson/document.h>

#include <cmath>

#include "engine/base/InitAutoreleased.h"
#include "engine/platform/FileUtils.h"

namespace mg {

namespace {

// A member of the system file as a number in [0, limit]; fallback when absent
// or not such a number.
float numberIn(const rapidjson::Value& object, const char* key, float limit, float fallback) {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsNumber()) return fallback;
    const double value = member->value.GetDouble();
    // A value outside the range falls back. With MAX_ALIVE at 65536, a quota of 70000 or -5 reads
    // as the fallback 0.
    return value >= 0.0 && value <= limit ? static_cast<float>(value) : fallback;
}

}  // namespace

PUParticleSystem3D* PUParticleSystem3D::create() {
    return initAutoreleased(new PUParticleSystem3D(), [](PUParticleSystem3D* s) { return s->init(); });
}

PUParticleSystem3D* PUParticleSystem3D::create(const std::string& filePath) {
    return initAutoreleased(new PUParticleSystem3D(),
                            [&](PUParticleSystem3D* s) { return s->initWithFile(filePath); });
}

PUParticleSystem3D* PUParticleSystem3D::create(const std::string& filePath, const std::string& materialPath) {
    // Only the material file's existence is checked; its contents are not read.
    if (!FileUtils::getInstance()->isFileExist(materialPath)) return nullptr;
    return create(filePath);
}

bool PUParticleSystem3D::initWithFile(const std::string& filePath) {
    // The base node is set up before the file is read, and an empty path fails.
    if (!init() || filePath.empty()) return false;
    const std::string text = FileUtils::getInstance()->getStringFromFile(filePath);
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    // Without a usable quota it stays 0, and emit then makes no particle at all.
    _quota = static_cast<unsigned int>(numberIn(document, "quota", MAX_ALIVE, 0.0f));
    auto material = document.FindMember("material");
    if (material != document.MemberEnd() && material->value.IsString()) _materialName = material->value.GetString();
    // When these values are missing, the emitter emits nothing, and its particles would live 1
    // second.
    auto* emitter = new PUEmitter(numberIn(document, "emissionRate", 1e6f, 0.0f),
                                  numberIn(document, "lifetime", 1e6f, 1.0f));
    setEmitter(emitter);
    // setEmitter took its own reference, so releasing the one from new leaves the system as the
    // emitter's holder.
    emitter->release();
    return true;
}

void PUParticleSystem3D::startParticleSystem() {
    // A start while running keeps the clock. From stopped or paused, the clock restarts at 0, and
    // the base start also clears pending emission.
    if (_state != State::RUNNING) _timeElapsedSinceStart = 0.0f;
    ParticleSystem3D::startParticleSystem();
}

void PUParticleSystem3D::advance(float delta) {
    // Zero, negative or NaN steps leave the clock as it is, matching the base step, which ignores
    // them.
    if (delta > 0.0f) _timeElapsedSinceStart += delta;
    ParticleSystem3D::advance(delta);
}

void PUParticleSystem3D::forceUpdate(float delta) {
    // Unlike update, this does not check the enabled flag.
    if (_state == State::RUNNING) advance(delta);
}

void PUParticleSystem3D::forceEmission(PUEmitter* emitter, unsigned int count) {
    // When both emitters are null, emit makes nothing and returns 0.
    emit(emitter ? emitter : _emitter, count);
}

PUParticleSystem3D* PUParticleSystem3D::clone() {
    PUParticleSystem3D* copy = create();
    // Only attributes are copied: the new system is stopped, holds no particles and gets no
    // render.
    if (copy) copyAttributesTo(copy);
    return copy;
}

void PUParticleSystem3D::copyAttributesTo(PUParticleSystem3D* target) {
    // Copying into itself is skipped.
    if (!target || target == this) return;
    target->setEmitter(_emitter);
    // The copied Vectors hold the same objects, so both systems share emitters, listeners,
    // templates, observers and affectors.
    target->_emitters = _emitters;
    target->_listeners = _listeners;
    target->_behaviourTemplates = _behaviourTemplates;
    target->_observers = _observers;
    target->_affectors = _affectors;
    target->_quota = _quota;
    target->_blend = _blend;
    target->_enabled = _enabled;
    target->_keepLocal = _keepLocal;
    target->_materialName = _materialName;
    target->_defaultWidth = _defaultWidth;
    target->_defaultHeight = _defaultHeight;
    target->_defaultDepth = _defaultDepth;
    target->_maxVelocity = _maxVelocity;
    target->_scaleVelocity = _scaleVelocity;
    target->_emittedEmitterQuota = _emittedEmitterQuota;
    target->_emittedSystemQuota = _emittedSystemQuota;
    target->_markedForEmission = _markedForEmission;
}

PUParticleSystem3D* PUParticleSystem3D::getParentParticleSystem() const {
    return dynamic_cast<PUParticleSystem3D*>(getParent());
}

Vec3 PUParticleSystem3D::getDerivedPosition() {
    const Mat4 world = getNodeToWorldTransform();
    // Elements 12 to 14 of the node-to-world matrix are its translation, the same origin that emit
    // uses.
    return Vec3(world.m[12], world.m[13], world.m[14]);
}

Vec3 PUParticleSystem3D::getDerivedScale() {
    Vec3 scale(1.0f, 1.0f, 1.0f);
    // Multiplies the scales of this node and every ancestor: 0.5 under a parent at 2 gives 1.
    // Rotations do not enter.
    for (const Node* node = this; node; node = node->getParent()) {
        scale.x *= node->getScaleX();
        scale.y *= node->getScaleY();
        scale.z *= node->getScaleZ();
    }
    return scale;
}

void PUParticleSystem3D::rotationOffset(Vec3&) {}

void PUParticleSystem3D::makeParticleLocal(PUParticle3D* particle) {
    // Subtracting the world origin turns a position emitted in world space into one relative to
    // the system.
    if (particle) particle->position = particle->position - getDerivedPosition();
}

void PUParticleSystem3D::addEmitter(PUEmitter* emitter) {
    // A null emitter, or one already held, is ignored, so each appears once; the other add methods
    // follow the same rule.
    if (emitter && !_emitters.contains(emitter)) _emitters.pushBack(emitter);
}

void PUParticleSystem3D::addListener(PUListener* listener) {
    if (listener && !_listeners.contains(listener)) _listeners.pushBack(listener);
}

void PUParticleSystem3D::removeListener(PUListener* listener) {
    if (listener) _listeners.eraseObject(listener);
}

void PUParticleSystem3D::addBehaviourTemplate(PUBehaviour* behaviour) {
    if (behaviour && !_behaviourTemplates.contains(behaviour)) _behaviourTemplates.pushBack(behaviour);
}

void PUParticleSystem3D::addObserver(PUObserver* observer) {
    if (observer && !_observers.contains(observer)) _observers.pushBack(observer);
}

}  // namespace mg

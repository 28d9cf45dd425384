/*
 * Runs a 3D particle system node through its states. start schedules per-frame updates, and update
 * calls advance while the system is running and enabled. advance ages particles, applies affectors
 * and emits from the accumulated rate into the pool. stop returns every particle and unschedules,
 * while pause and resume only switch the state.
 */
#include "engine/3d/ParticleSystem3D.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/base/ScriptSupport.h"

namespace mg {

ParticleSystem3D::~ParticleSystem3D() {
    // A script may still hold the pool: its value must no longer reach it.
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine())
        engine->dropPlainObject(&_pool, typeid(ParticlePool));
    // The system holds one reference each to its emitter and render, given up here.
    MG_SAFE_RELEASE(_emitter);
    MG_SAFE_RELEASE(_render);
}

void ParticleSystem3D::startParticleSystem() {
    // Starting a running system does nothing, so its pending fraction survives.
    if (_state == State::RUNNING) return;
    _state = State::RUNNING;
    _pendingEmission = 0.0f;
    scheduleUpdate();
}

void ParticleSystem3D::stopParticleSystem() {
    _state = State::STOP;
    _pool.lockAllDatas();
    unscheduleUpdate();
}

void ParticleSystem3D::pauseParticleSystem() {
    if (_state == State::RUNNING) _state = State::PAUSE;
}

void ParticleSystem3D::resumeParticleSystem() {
    if (_state == State::PAUSE) _state = State::RUNNING;
}

void ParticleSystem3D::setEmitter(Particle3DEmitter* emitter) { replaceRetained(_emitter, emitter); }

void ParticleSystem3D::setRender(Particle3DRender* render) { replaceRetained(_render, render); }

void ParticleSystem3D::addAffector(Particle3DAffector* affector) {
    if (affector && !_affectors.contains(affector)) _affectors.pushBack(affector);
}

void ParticleSystem3D::removeAffector(int index) {
    if (index >= 0 && index < static_cast<int>(_affectors.size())) _affectors.erase(index);
}

void ParticleSystem3D::update(float delta) {
    RefHold hold(this);  // the script's update handler may drop the system
    Node::update(delta);
    if (_state == State::RUNNING && _enabled) advance(delta);
}

void ParticleSystem3D::advance(float delta) {
    // The negated test also rejects NaN.
    if (!(delta > 0.0f)) return;
    _pool.lockDataIf([delta](Particle3D& particle) {
        particle.timeToLive -= delta;
        return particle.timeToLive <= 0.0f;
    });
    for (Particle3D* particle : _pool.getActiveDataList())
        for (Particle3DAffector* affector : _affectors) affector->updateAffector(*particle, delta);
    if (!_emitter) return;
    // Fractions carry over: at 20 per second with steps of 0.016, 0.32 accrues each step. The
    // fourth step reaches 1.28, emits 1 and keeps 0.28.
    _pendingEmission += _emitter->getEmissionRate() * delta;
    if (!(_pendingEmission >= 1.0f)) return;
    // The count is capped at MAX_ALIVE before truncating, so it fits in unsigned int.
    const float whole = std::floor(std::fmin(_pendingEmission, static_cast<float>(MAX_ALIVE)));
    _pendingEmission -= whole;
    // Particles that found no room are not owed later.
    if (emit(_emitter, static_cast<unsigned int>(whole)) < whole) _pendingEmission = 0.0f;
}

unsigned int ParticleSystem3D::emit(const Particle3DEmitter* emitter, unsigned int count) {
    if (!emitter) return 0;
    Vec3 origin;
    // A system kept local starts its particles at (0,0,0); otherwise they start at its world
    // position.
    if (!_keepLocal) {
        const Mat4 world = getNodeToWorldTransform();
        origin = Vec3(world.m[12], world.m[13], world.m[14]);
    }
    // The quota is capped at MAX_ALIVE for the pool, and the loop stops at the first null the pool
    // returns.
    const size_t limit = std::min(_quota, MAX_ALIVE);
    unsigned int made = 0;
    for (; made < count; ++made) {
        Particle3D* particle = _pool.createData(limit);
        if (!particle) break;
        particle->position = origin;
        particle->timeToLive = particle->totalTimeToLive = emitter->getLifetime();
    }
    return made;
}

}  // namespace mg

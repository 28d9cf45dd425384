#pragma once
#include "engine/2d/nodes/Node.h"
#include "engine/3d/DataPool.h"
#include "engine/3d/Particle3D.h"
#include "engine/3d/Particle3DAffector.h"
#include "engine/3d/Particle3DEmitter.h"
#include "engine/3d/Particle3DRender.h"
#include "engine/base/Types.h"
#include "engine/base/Vector.h"

namespace mg {

using ParticlePool = DataPool<Particle3D>;

// A 3D particle system as a node. While running, each update ages the live
// particles (those whose time is up go back to the pool), lets the affectors
// change the others, then emits at the emitter's rate up to the quota.
// Paused, nothing changes; stopped, no particle is alive. The quota is the
// most particles alive at once (at most MAX_ALIVE).
class ParticleSystem3D : public Node {
public:
    enum class State { STOP, RUNNING, PAUSE };
    // However large the quota, no more particles are alive at once.
    static constexpr unsigned int MAX_ALIVE = 1u << 16;

    virtual void startParticleSystem();
    virtual void stopParticleSystem();
    virtual void pauseParticleSystem();
    virtual void resumeParticleSystem();
    State getState() const { return _state; }

    // The system keeps (retains) its emitter, render and affectors.
    void setEmitter(Particle3DEmitter* emitter);
    void setRender(Particle3DRender* render);
    void addAffector(Particle3DAffector* affector);
    void removeAffector(int index);  // an index out of range removes nothing
    void removeAllAffector() { _affectors.clear(); }

    void setParticleQuota(unsigned int quota) { _quota = quota; }
    unsigned int getParticleQuota() const { return _quota; }
    int getAliveParticleCount() const { return static_cast<int>(_pool.getActiveDataList().size()); }
    ParticlePool& getParticlePool() { return _pool; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blend = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void setKeepLocal(bool keepLocal) { _keepLocal = keepLocal; }
    bool isKeepLocal() const { return _keepLocal; }

    void update(float delta) override;

protected:
    ParticleSystem3D() = default;
    ~ParticleSystem3D() override;

    // Emits up to count particles now (within the quota) with emitter's
    // lifetime; answers how many.
    unsigned int emit(const Particle3DEmitter* emitter, unsigned int count);
    // One step of the running system.
    virtual void advance(float delta);

    State _state = State::STOP;
    Particle3DEmitter* _emitter = nullptr;
    Particle3DRender* _render = nullptr;
    Vector<Particle3DAffector*> _affectors;
    ParticlePool _pool;
    unsigned int _quota = 0;
    float _pendingEmission = 0.0f;
    BlendFunc _blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool _enabled = true;
    bool _keepLocal = false;
};

}  // namespace mg

#pragma once
#include <string>

#include "engine/3d/PUBehaviour.h"
#include "engine/3d/PUEmitter.h"
#include "engine/3d/PUListener.h"
#include "engine/3d/PUObserver.h"
#include "engine/3d/PUParticle3D.h"
#include "engine/3d/ParticleSystem3D.h"

namespace mg {

// A particle system read from a system file: a JSON object with "quota"
// (particles alive at once), "emissionRate" (per second), "lifetime"
// (seconds) and "material" (a name), each optional:
//
//     {"quota": 100, "emissionRate": 20, "lifetime": 1.5, "material": "smoke"}
//
// The file's emitter is the system's emitter. The system holds emitters,
// listeners, behaviour templates and observers that scripts cannot make;
// it keeps its sizes, velocities and quotas of emitted systems as set.
class PUParticleSystem3D : public ParticleSystem3D {
public:
    static PUParticleSystem3D* create();
    // Null when the file cannot be read as a system file.
    static PUParticleSystem3D* create(const std::string& filePath);
    // Null also when the material file does not exist.
    static PUParticleSystem3D* create(const std::string& filePath, const std::string& materialPath);

    void startParticleSystem() override;
    // One step now, as an update would make it while running.
    void forceUpdate(float delta);
    // Emits count particles now (within the quota) from emitter, or from the
    // system's own emitter when null, in any state.
    void forceEmission(PUEmitter* emitter, unsigned int count);
    void clearAllParticles() { _pool.lockAllDatas(); }
    float getTimeElapsedSinceStart() const { return _timeElapsedSinceStart; }

    // A new system with this one's attributes (not its particles).
    PUParticleSystem3D* clone();
    // Copies the attributes into target (a null target gets nothing).
    void copyAttributesTo(PUParticleSystem3D* target);
    // The parent when it is a particle system of this kind.
    PUParticleSystem3D* getParentParticleSystem() const;
    // Position and scale in the world.
    Vec3 getDerivedPosition();
    Vec3 getDerivedScale();
    // Rotations are not simulated: the offset is left as it is.
    void rotationOffset(Vec3& pos);
    void calulateRotationOffset() {}
    void makeParticleLocal(PUParticle3D* particle);

    void addEmitter(PUEmitter* emitter);
    void removeAllEmitter() { _emitters.clear(); }
    void addListener(PUListener* listener);
    void removeListener(PUListener* listener);
    void removeAllListener() { _listeners.clear(); }
    void addBehaviourTemplate(PUBehaviour* behaviour);
    void removeAllBehaviourTemplate() { _behaviourTemplates.clear(); }
    void addObserver(PUObserver* observer);
    void removerAllObserver() { _observers.clear(); }

    const std::string& getMaterialName() const { return _materialName; }
    void setMaterialName(const std::string& name) { _materialName = name; }
    float getDefaultWidth() const { return _defaultWidth; }
    void setDefaultWidth(float width) { _defaultWidth = width; }
    float getDefaultHeight() const { return _defaultHeight; }
    void setDefaultHeight(float height) { _defaultHeight = height; }
    float getDefaultDepth() const { return _defaultDepth; }
    void setDefaultDepth(float depth) { _defaultDepth = depth; }
    float getMaxVelocity() const { return _maxVelocity; }
    void setMaxVelocity(float velocity) { _maxVelocity = velocity; }
    float getParticleSystemScaleVelocity() const { return _scaleVelocity; }
    void setParticleSystemScaleVelocity(float velocity) { _scaleVelocity = velocity; }
    unsigned int getEmittedEmitterQuota() const { return _emittedEmitterQuota; }
    void setEmittedEmitterQuota(unsigned int quota) { _emittedEmitterQuota = quota; }
    unsigned int getEmittedSystemQuota() const { return _emittedSystemQuota; }
    void setEmittedSystemQuota(unsigned int quota) { _emittedSystemQuota = quota; }
    bool isMarkedForEmission() const { return _markedForEmission; }
    void setMarkedForEmission(bool marked) { _markedForEmission = marked; }

protected:
    PUParticleSystem3D() = default;
    bool initWithFile(const std::string& filePath);
    void advance(float delta) override;

    Vector<PUEmitter*> _emitters;
    Vector<PUListener*> _listeners;
    Vector<PUBehaviour*> _behaviourTemplates;
    Vector<PUObserver*> _observers;
    std::string _materialName;
    float _timeElapsedSinceStart = 0.0f;
    float _defaultWidth = 1.0f;
    float _defaultHeight = 1.0f;
    float _defaultDepth = 1.0f;
    float _maxVelocity = 9999.0f;
    float _scaleVelocity = 1.0f;
    unsigned int _emittedEmitterQuota = 50;
    unsigned int _emittedSystemQuota = 10;
    bool _markedForEmission = false;
};

}  // namespace mg

#pragma once
#include "engine/base/Ref.h"

namespace mg {

// What a 3D particle system emits: particles per second and how long each lives.
class Particle3DEmitter : public Ref {
public:
    Particle3DEmitter(float rate, float lifetime) : _rate(rate), _lifetime(lifetime) {}
    float getEmissionRate() const { return _rate; }
    float getLifetime() const { return _lifetime; }

private:
    float _rate;
    float _lifetime;
};

}  // namespace mg

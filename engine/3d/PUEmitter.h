#pragma once
#include "engine/3d/Particle3DEmitter.h"

namespace mg {

// The emitter of a PU particle system, read from its system file.
class PUEmitter : public Particle3DEmitter {
public:
    using Particle3DEmitter::Particle3DEmitter;
};

}  // namespace mg

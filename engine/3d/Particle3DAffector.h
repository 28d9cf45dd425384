#pragma once
#include "engine/3d/Particle3D.h"
#include "engine/base/Ref.h"

namespace mg {

// Changes the live particles of a 3D particle system at each update.
class Particle3DAffector : public Ref {
public:
    virtual void updateAffector(Particle3D& particle, float delta) = 0;
};

}  // namespace mg

#pragma once
#include "engine/studio/armature/DisplayData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// A particle system shown by a bone, by its file name.
class ParticleDisplayData : public DisplayData {
public:
    static ParticleDisplayData* create() { return createRecord<ParticleDisplayData>(); }
    ParticleDisplayData() { displayType = DisplayType::Particle; }
};

}  // namespace mgstudio

#pragma once
#include "engine/studio/armature/DisplayData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// An armature shown by a bone, by the armature's name.
class ArmatureDisplayData : public DisplayData {
public:
    static ArmatureDisplayData* create() { return createRecord<ArmatureDisplayData>(); }
    ArmatureDisplayData() { displayType = DisplayType::Armature; }
};

}  // namespace mgstudio

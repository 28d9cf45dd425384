#pragma once
#include <string>

#include "engine/base/Map.h"
#include "engine/studio/armature/MovementBoneData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// One movement of an animation: its length in frames, whether it loops, and
// the key frames of each bone it moves, by bone name.
class MovementData : public mg::Ref {
public:
    static MovementData* create() { return createRecord<MovementData>(); }
    MovementData() = default;

    void addMovementBoneData(MovementBoneData* movementBoneData) {
        if (movementBoneData) movBoneDataDic.insert(movementBoneData->name, movementBoneData);
    }
    MovementBoneData* getMovementBoneData(const std::string& boneName) const { return movBoneDataDic.at(boneName); }

    std::string name;
    int duration = 0;
    bool loop = true;
    mg::Map<std::string, MovementBoneData*> movBoneDataDic;
};

}  // namespace mgstudio

#pragma once
#include <string>

#include "engine/base/Map.h"
#include "engine/studio/armature/BoneData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// An armature: its bones by name.
class ArmatureData : public mg::Ref {
public:
    static ArmatureData* create() { return createRecord<ArmatureData>(); }
    ArmatureData() = default;

    bool init() { return true; }
    // Files the bone under its name, replacing a bone of that name.
    void addBoneData(BoneData* boneData) {
        if (boneData) boneDataDic.insert(boneData->name, boneData);
    }
    BoneData* getBoneData(const std::string& boneName) const { return boneDataDic.at(boneName); }

    std::string name;
    mg::Map<std::string, BoneData*> boneDataDic;
};

}  // namespace mgstudio

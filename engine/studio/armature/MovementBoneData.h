#pragma once
#include <string>

#include "engine/base/Vector.h"
#include "engine/studio/armature/FrameData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// The key frames of one bone in one movement, in frame order.
class MovementBoneData : public mg::Ref {
public:
    static MovementBoneData* create() { return createRecord<MovementBoneData>(); }
    MovementBoneData() = default;

    bool init() { return true; }
    void addFrameData(FrameData* frameData) {
        if (frameData) frameList.pushBack(frameData);
    }
    // Null when index is out of range.
    FrameData* getFrameData(int index) const {
        return index >= 0 && index < frameList.size() ? frameList.at(index) : nullptr;
    }

    std::string name;
    mg::Vector<FrameData*> frameList;
};

}  // namespace mgstudio

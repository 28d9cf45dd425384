#pragma once
#include <string>

#include "engine/studio/armature/BaseData.h"
#include "engine/studio/armature/Record.h"

namespace mgstudio {

// A key frame of a bone's movement: the bone's transform and colour from the
// frame on, the index it starts at, and the event it fires when reached.
class FrameData : public BaseData {
public:
    static FrameData* create() { return createRecord<FrameData>(); }
    FrameData() = default;

    // Copies the transform and colour, and the frame's own fields when other
    // is a key frame too.
    void copy(const BaseData* other) override {
        BaseData::copy(other);
        if (auto* frame = dynamic_cast<const FrameData*>(other)) {
            frameID = frame->frameID;
            duration = frame->duration;
            displayIndex = frame->displayIndex;
            strEvent = frame->strEvent;
        }
    }

    int frameID = 0;
    int duration = 1;
    int displayIndex = 0;
    std::string strEvent;
};

}  // namespace mgstudio

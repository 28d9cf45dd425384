#pragma once
#include "engine/2d/Node.h"

namespace mgstudio {

// A bone of an armature: a node that can be told to ignore the movement data
// of the animation its armature plays.
class Bone : public mg::Node {
public:
    static Bone* create();
    Bone() = default;

    virtual void setIgnoreMovementBoneData(bool ignore) { _ignoreMovementBoneData = ignore; }
    virtual bool getIgnoreMovementBoneData() const { return _ignoreMovementBoneData; }

protected:
    bool _ignoreMovementBoneData = false;
};

}  // namespace mgstudio

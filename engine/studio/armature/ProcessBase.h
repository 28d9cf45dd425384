#pragma once
#include "engine/base/Ref.h"

namespace mgstudio {

// What plays frames over time: an armature's animation and a bone's tween.
class ProcessBase : public mg::Ref {
public:
    float getSpeedScale() const { return _speedScale; }
    void setSpeedScale(float speedScale) { _speedScale = speedScale; }

protected:
    ProcessBase() = default;

    float _speedScale = 1;
};

}  // namespace mgstudio

#pragma once
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace mgstudio {

enum class FrameType { Move, Scale, Rotate, Tint, Fade };

// A key frame of an action node: at its index (times the object's unit
// time) the node has the frame's value. getAction gives the core action that
// brings the node there over a duration, eased by the frame's easing type.
class ActionFrame : public mg::Ref {
public:
    ActionFrame() = default;

    void setFrameIndex(int index) { _frameIndex = index; }
    int getFrameIndex() const { return _frameIndex; }
    void setFrameTime(float time) { _frameTime = time; }
    float getFrameTime() const { return _frameTime; }
    void setFrameType(int type) { _frameType = type; }
    int getFrameType() const { return _frameType; }
    // 0 and unknown types: even; 1 to 3: sine in, out, in and out.
    void setEasingType(int type) { _easingType = type; }
    int getEasingType() const { return _easingType; }
    virtual void setEasingParameter(const std::vector<float>& parameter) { _easingParameter = parameter; }
    const std::vector<float>& getEasingParameter() const { return _easingParameter; }

    // Null for a frame of no kind.
    virtual mg::ActionInterval* getAction(float /*duration*/) { return nullptr; }
    // From the value of the frame before (of the same kind) to this one.
    virtual mg::ActionInterval* getAction(float duration, ActionFrame*) { return getAction(duration); }

protected:
    mg::ActionInterval* eased(mg::ActionInterval* action) const;

    int _frameIndex = 0;
    float _frameTime = 0;
    int _frameType = 0;
    int _easingType = 0;
    std::vector<float> _easingParameter;
};

}  // namespace mgstudio

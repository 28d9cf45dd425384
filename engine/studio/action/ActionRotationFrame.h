#pragma once
#include "engine/studio/action/ActionFrame.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"

namespace mgstudio {

// Turns the node to the frame's rotation; from a rotation frame before it,
// by the difference of the two.
class ActionRotationFrame : public ActionFrame {
public:
    ActionRotationFrame() { _frameType = static_cast<int>(FrameType::Rotate); }
    void setRotation(float rotation) { _rotation = rotation; }
    float getRotation() const { return _rotation; }
    mg::ActionInterval* getAction(float duration) override { return eased(mg::RotateTo::create(duration, _rotation)); }
    mg::ActionInterval* getAction(float duration, ActionFrame* srcFrame) override {
        auto* from = dynamic_cast<ActionRotationFrame*>(srcFrame);
        return from ? eased(mg::RotateBy::create(duration, _rotation - from->_rotation)) : getAction(duration);
    }

private:
    float _rotation = 0;
};

}  // namespace mgstudio

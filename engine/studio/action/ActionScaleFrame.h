/*
 * A scale key frame whose eased action scales to both stored values, whatever the frame before it
 * holds. Both scales start at 1, so an axis that is never set keeps its normal size.
 */
#pragma once
#include "engine/studio/action/ActionFrame.h"
#include "engine/actions/ScaleTo.h"

namespace mgstudio {

// Scales the node to the frame's scales.
class ActionScaleFrame : public ActionFrame {
public:
    ActionScaleFrame() { _frameType = static_cast<int>(FrameType::Scale); }
    void setScaleX(float scaleX) { _scaleX = scaleX; }
    float getScaleX() const { return _scaleX; }
    void setScaleY(float scaleY) { _scaleY = scaleY; }
    float getScaleY() const { return _scaleY; }
    mg::ActionInterval* getAction(float duration) override {
        return eased(mg::ScaleTo::create(duration, _scaleX, _scaleY));
    }
    using ActionFrame::getAction;

private:
    float _scaleX = 1, _scaleY = 1;
};

}  // namespace mgstudio

/*
 * A fade key frame. Its opacity is clamped into 0 to 255 when set, so the 8-bit cast in getAction
 * keeps the value it was given.
 */
#pragma once
#include "engine/studio/action/ActionFrame.h"
#include "engine/actions/FadeTo.h"

namespace mgstudio {

// Fades the node to the frame's opacity (0 to 255).
class ActionFadeFrame : public ActionFrame {
public:
    ActionFadeFrame() { _frameType = static_cast<int>(FrameType::Fade); }
    // Example: 300 stores 255 and -4 stores 0.
    void setOpacity(int opacity) { _opacity = opacity < 0 ? 0 : opacity > 255 ? 255 : opacity; }
    int getOpacity() const { return _opacity; }
    mg::ActionInterval* getAction(float duration) override {
        return eased(mg::FadeTo::create(duration, static_cast<uint8_t>(_opacity)));
    }
    using ActionFrame::getAction;

private:
    int _opacity = 255;
};

}  // namespace mgstudio

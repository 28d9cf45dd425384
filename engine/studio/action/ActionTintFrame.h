/*
 * A tint key frame whose eased action tints to the stored colour, absolute whatever the frame
 * before it holds; the colour starts as white.
 */
#pragma once
#include "engine/studio/action/ActionFrame.h"
#include "engine/actions/TintTo.h"

namespace mgstudio {

// Tints the node to the frame's colour.
class ActionTintFrame : public ActionFrame {
public:
    ActionTintFrame() { _frameType = static_cast<int>(FrameType::Tint); }
    void setColor(const mg::Color3B& color) { _color = color; }
    mg::Color3B getColor() const { return _color; }
    mg::ActionInterval* getAction(float duration) override { return eased(mg::TintTo::create(duration, _color)); }
    using ActionFrame::getAction;

private:
    mg::Color3B _color{255, 255, 255};
};

}  // namespace mgstudio

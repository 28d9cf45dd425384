/*
 * A move key frame whose eased action moves to the stored position. Only the one-argument form is
 * overridden, so any frame before it is ignored and the move is absolute.
 */
#pragma once
#include "engine/studio/action/ActionFrame.h"
#include "engine/actions/MoveTo.h"

namespace mgstudio {

// Moves the node to the frame's position.
class ActionMoveFrame : public ActionFrame {
public:
    ActionMoveFrame() { _frameType = static_cast<int>(FrameType::Move); }
    void setPosition(const mg::Vec2& position) { _position = position; }
    mg::Vec2 getPosition() const { return _position; }
    mg::ActionInterval* getAction(float duration) override { return eased(mg::MoveTo::create(duration, _position)); }
    using ActionFrame::getAction;

private:
    mg::Vec2 _position;
};

}  // namespace mgstudio

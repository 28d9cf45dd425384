#pragma once
#include <string>

#include "engine/studio/timeline/Frame.h"

namespace mgstudio {
namespace timeline {

// How an inner action frame plays the action timeline of its node. Any int
// converts (other values play nothing).
enum InnerActionType : int {
    LoopAction,
    NoLoopAction,
    SingleFrame,
};

// Plays the action timeline of its node (a nested animation): its frame
// range in a loop or once, or one frame paused; with enterWithName, the
// range is the node's animation of the given name.
class InnerActionFrame : public Frame {
public:
    static InnerActionFrame* create();
    InnerActionFrame() = default;

    Frame* clone() override;
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;

    void setInnerActionType(InnerActionType type) { _innerActionType = type; }
    InnerActionType getInnerActionType() const { return _innerActionType; }
    void setStartFrameIndex(int frameIndex) { _startFrameIndex = frameIndex; }
    int getStartFrameIndex() const { return _startFrameIndex; }
    void setEndFrameIndex(int frameIndex) { _endFrameIndex = frameIndex; }
    int getEndFrameIndex() const { return _endFrameIndex; }
    void setSingleFrameIndex(int frameIndex) { _singleFrameIndex = frameIndex; }
    int getSingleFrameIndex() const { return _singleFrameIndex; }
    void setEnterWithName(bool enterWithName) { _enterWithName = enterWithName; }
    void setAnimationName(const std::string& animationName) { _animationName = animationName; }

private:
    InnerActionType _innerActionType = LoopAction;
    int _startFrameIndex = 0;
    int _endFrameIndex = 0;
    int _singleFrameIndex = 0;
    bool _enterWithName = false;
    std::string _animationName;
};

}  // namespace timeline
}  // namespace mgstudio

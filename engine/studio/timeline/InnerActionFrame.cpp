/*
 * Implements a frame that, when entered, drives the action timeline of its node. That node must be
 * an ActionTimelineNode. The frame plays a frame range or a named animation, looping or once, or
 * shows a single frame paused.
 */
#include "engine/studio/timeline/InnerActionFrame.h"

#include "engine/base/AutoreleasedIf.h"
#include "engine/studio/timeline/ActionTimeline.h"
#include "engine/studio/timeline/ActionTimelineNode.h"

namespace mgstudio {
namespace timeline {

InnerActionFrame* InnerActionFrame::create() { return mg::autoreleasedIf(new InnerActionFrame(), true); }

// cloned copies the index and tween flag; the rest of the frame's settings are copied here.
Frame* InnerActionFrame::clone() {
    auto* copy = cloned(create());
    copy->_innerActionType = _innerActionType;
    copy->_startFrameIndex = _startFrameIndex;
    copy->_endFrameIndex = _endFrameIndex;
    copy->_singleFrameIndex = _singleFrameIndex;
    copy->_enterWithName = _enterWithName;
    copy->_animationName = _animationName;
    return copy;
}

void InnerActionFrame::onEnter(Frame*, int) {
    // Nodes of any other class have no action timeline, so the frame does nothing.
    auto* node = dynamic_cast<ActionTimelineNode*>(getNode());
    ActionTimeline* inner = node ? node->getActionTimeline() : nullptr;
    // Returns early when the node has no action timeline.
    if (!inner || inner->isMoving()) return;  // no endless round of action timelines playing each other
    switch (_innerActionType) {
        case LoopAction:
        case NoLoopAction: {
            const bool loop = _innerActionType == LoopAction;
            // The range play uses the start and end indices.
            if (!_enterWithName)
                inner->gotoFrameAndPlay(_startFrameIndex, _endFrameIndex, loop);
            else if (inner->IsAnimationInfoExists(_animationName))
                inner->play(_animationName, loop);
            break;
        }
        // Other type values match no case and do nothing.
        case SingleFrame:
            inner->gotoFrameAndPause(_singleFrameIndex);
            break;
    }
}

}  // namespace timeline
}  // namespace mgstudio

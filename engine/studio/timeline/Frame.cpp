/*
 * Implements Frame's weak links to its timeline and node and its default apply, which does
 * nothing. It also finds the action timeline that plays the frame by going through its timeline.
 */
#include "engine/studio/timeline/Frame.h"

#include "engine/2d/nodes/Node.h"
#include "engine/studio/timeline/Timeline.h"

namespace mgstudio {
namespace timeline {

void Frame::setTimeline(Timeline* timeline) { _timeline = timeline; }

Timeline* Frame::getTimeline() const { return _timeline.get(); }

void Frame::setNode(mg::Node* node) { _node = node; }

mg::Node* Frame::getNode() const { return _node.get(); }

void Frame::apply(float) {}

// Null when the timeline is gone or has no action timeline.
ActionTimeline* Frame::getActionTimeline() const {
    Timeline* timeline = _timeline.get();
    return timeline ? timeline->getActionTimeline() : nullptr;
}

}  // namespace timeline
}  // namespace mgstudio

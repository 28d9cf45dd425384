#include "engine/studio/timeline/EventFrame.h"

#include "engine/base/AutoreleasedIf.h"
#include "engine/studio/timeline/ActionTimeline.h"

namespace mgstudio {
namespace timeline {

EventFrame* EventFrame::create() { return mg::autoreleasedIf(new EventFrame(), true); }

EventFrame::EventFrame() { init(); }

void EventFrame::init() {
    _enterWhenPassed = true;
    _event.clear();
}

Frame* EventFrame::clone() {
    auto* copy = cloned(create());
    copy->_event = _event;
    return copy;
}

void EventFrame::onEnter(Frame*, int currentFrameIndex) {
    // A timeline that stands before its first key frame enters that frame
    // early; the event happens only once its frame is reached.
    if (currentFrameIndex < 0 || static_cast<unsigned int>(currentFrameIndex) < _frameIndex) return;
    if (ActionTimeline* action = getActionTimeline()) action->emitFrameEvent(this);
}

}  // namespace timeline
}  // namespace mgstudio

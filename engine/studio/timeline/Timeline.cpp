/*
 * Keeps a timeline's key frames in insertion order, plus a lazily rebuilt copy sorted by frame
 * index, and moves a play head over them. A move enters the key frame at or before the requested
 * frame, and any skipped frames that ask for it. It then tweens toward the next key frame.
 * framesChanged marks every list change so that a move in progress can stop.
 */
#include "engine/studio/timeline/Timeline.h"

#include <algorithm>
#include <cstdint>

#include "engine/2d/nodes/Node.h"
#include "engine/base/AutoreleasedIf.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/studio/timeline/ActionTimeline.h"

namespace mgstudio {
namespace timeline {
namespace {

// stable_sort with this order keeps frames that share an index in insertion order.
bool earlier(const Frame* a, const Frame* b) { return a->getFrameIndex() < b->getFrameIndex(); }

}  // namespace

Timeline* Timeline::create() { return mg::autoreleasedIf(new Timeline(), true); }

void Timeline::gotoFrame(int frameIndex) { moveTo(frameIndex, false); }

void Timeline::stepToFrame(int frameIndex) { moveTo(frameIndex, true); }

const std::vector<Frame*>& Timeline::byIndex() {
    if (_byIndexStale) {
        _byIndex.assign(_frames.begin(), _frames.end());
        _byIndexStale = false;
    }
    // Frame indices can be edited after insertion, so order is checked each time. Resorting
    // forgets the current key frame, so the next move enters one again.
    if (!std::is_sorted(_byIndex.begin(), _byIndex.end(), earlier)) {
        std::stable_sort(_byIndex.begin(), _byIndex.end(), earlier);
        _current = kNoKeyFrame;
    }
    return _byIndex;
}

void Timeline::moveTo(int frameIndex, bool enterPassed) {
    if (_frames.empty()) return;
    mg::RefHold hold(this);  // entering a frame can run scripts that change the frames or drop the timeline
    const std::vector<Frame*>& sorted = byIndex();
    // Comparing as int64_t keeps negative frame indices below every unsigned index. Example: with
    // keys at 0, 10 and 20, frame 15 gives position 1; frame -3 gives position -1.
    const auto after = std::upper_bound(sorted.begin(), sorted.end(), static_cast<int64_t>(frameIndex),
                                        [](int64_t index, const Frame* f) { return index < f->getFrameIndex(); });
    const int position = static_cast<int>(after - sorted.begin()) - 1;  // -1 before the first key frame
    const int key = std::max(position, 0);
    Frame* const keyFrame = sorted[key];
    Frame* const next = key + 1 < static_cast<int>(sorted.size()) ? sorted[key + 1] : nullptr;

    // Moves that stay between the same two key frames only tween; the key frame is not entered
    // again.
    if (position != _current) {
        const std::vector<Frame*> frames = sorted;  // the frames may change meanwhile
        const unsigned int changes = _changes;
        // When the key frame is unknown, no passed frames are entered. Otherwise entering starts
        // after the old key frame: with a current key of 0 and a new position of 3, frames 1 and 2
        // may be entered. Moving backwards enters none.
        const int passedFrom = _current == kNoKeyFrame ? position : std::max(_current + 1, 0);
        // Set before any handler runs, so a move started by a handler sees the new position.
        _current = position;
        for (int i = passedFrom; enterPassed && i < position; ++i) {
            if (!frames[i]->isEnterWhenPassed()) continue;
            mg::RefHold frameHold(frames[i]);
            // frames[i + 1] always exists, because i stays below position.
            frames[i]->onEnter(frames[i + 1], frameIndex);
            // A handler changed the frames, so the copied positions no longer match; the move ends
            // here.
            if (changes != _changes) return;
        }
        mg::RefHold frameHold(keyFrame);
        keyFrame->onEnter(next, frameIndex);
        if (changes != _changes) return;
    }
    // Before the first key frame, or on the last one, nothing is tweened. Example: keys at 10 and
    // 20 with frame 15 give apply(0.5).
    if (position >= 0 && next && keyFrame->isTween()) {
        const double from = keyFrame->getFrameIndex();
        keyFrame->apply(static_cast<float>((frameIndex - from) / (next->getFrameIndex() - from)));
    }
}

void Timeline::framesChanged() {
    // The next move re-enters the key frame it finds.
    _byIndexStale = true;
    _current = kNoKeyFrame;
    ++_changes;
}

void Timeline::addFrame(Frame* frame) { insertFrame(frame, static_cast<int>(_frames.size())); }

void Timeline::insertFrame(Frame* frame, int index) {
    MG_ASSERT_RETURN(frame != nullptr, "Timeline: the frame must not be nil");
    // index may equal the size, which appends.
    MG_ASSERT_RETURN(index >= 0 && index <= _frames.size(), "Timeline: frame position out of range");
    _frames.insert(index, frame);
    frame->setTimeline(this);
    frame->setNode(_node.get());
    framesChanged();
}

void Timeline::removeFrame(Frame* frame) {
    const ssize_t index = _frames.getIndex(frame);
    if (index < 0) return;
    // A frame already taken by another timeline keeps that link.
    if (frame->getTimeline() == this) frame->setTimeline(nullptr);
    // Marked before the erase, so a move in progress sees the change.
    framesChanged();
    _frames.erase(index);
}

void Timeline::setNode(mg::Node* node) {
    _node = node;
    for (Frame* frame : _frames) frame->setNode(node);
}

mg::Node* Timeline::getNode() const { return _node.get(); }

void Timeline::setActionTimeline(ActionTimeline* action) { _actionTimeline = action; }

ActionTimeline* Timeline::getActionTimeline() const { return _actionTimeline.get(); }

// Copies the action tag and clones of the frames, each linked to the copy by addFrame. Node and
// action timeline are not copied.
Timeline* Timeline::clone() {
    Timeline* copy = create();
    copy->_actionTag = _actionTag;
    for (Frame* frame : _frames) copy->addFrame(frame->clone());
    return copy;
}

}  // namespace timeline
}  // namespace mgstudio

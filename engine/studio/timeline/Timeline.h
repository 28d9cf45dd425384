#pragma once
#include <climits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/base/WeakPtr.h"
#include "engine/studio/timeline/Frame.h"

namespace mg {
class Node;
}

namespace mgstudio {
namespace timeline {
class ActionTimeline;

// The key frames that animate one node, found by the node's action tag. The
// frames may be held in any order: the timeline plays them by frame index.
// The node and the action timeline are weak.
class Timeline : public mg::Ref {
public:
    static Timeline* create();
    Timeline() = default;

    // Jumps to frameIndex: the key frame at or before it (the first one
    // before the first) is entered unless it is the current one, and a tween
    // key frame is applied for the frames since it.
    virtual void gotoFrame(int frameIndex);
    // Moves on to frameIndex as gotoFrame does; frames stepped over since the
    // last frame that are entered when passed (event frames) are entered too.
    virtual void stepToFrame(int frameIndex);
    // Forgets the current key frame: the next move enters its key frame again.
    void resetKeyFrame() { _current = kNoKeyFrame; }

    const mg::Vector<Frame*>& getFrames() const { return _frames; }
    void addFrame(Frame* frame);
    // At position index of the frames (0 to their count).
    void insertFrame(Frame* frame, int index);
    void removeFrame(Frame* frame);

    void setActionTag(int tag) { _actionTag = tag; }
    int getActionTag() const { return _actionTag; }
    // Also the node of every frame.
    void setNode(mg::Node* node);
    mg::Node* getNode() const;
    void setActionTimeline(ActionTimeline* action);
    ActionTimeline* getActionTimeline() const;

    // A copy with copies of the frames, the same action tag, no node and no action timeline.
    Timeline* clone();

private:
    static constexpr int kNoKeyFrame = INT_MIN;

    void moveTo(int frameIndex, bool enterPassed);
    // The frames by frame index (stable); re-sorted when a frame's index changed.
    const std::vector<Frame*>& byIndex();
    void framesChanged();

    mg::Vector<Frame*> _frames;
    std::vector<Frame*> _byIndex;  // the frames of _frames, by frame index
    bool _byIndexStale = false;
    unsigned int _changes = 0;     // counts changes of the frames, seen by moves in progress
    int _current = kNoKeyFrame;    // position in _byIndex of the entered key frame; -1 before the first
    int _actionTag = 0;
    mg::WeakPtr<mg::Node> _node;
    mg::WeakPtr<ActionTimeline> _actionTimeline;
};

}  // namespace timeline
}  // namespace mgstudio

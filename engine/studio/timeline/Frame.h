#pragma once
#include <typeinfo>

#include "engine/base/Ref.h"
#include "engine/base/WeakPtr.h"

namespace mg {
class Node;
}

namespace mgstudio {
namespace timeline {
class ActionTimeline;
class Timeline;

// A key frame of a timeline: the value of one property of the timeline's
// node from the frame's index on. Entering the frame sets the value; a tween
// frame then moves it toward the next key frame's value over the frames in
// between. The timeline and the node are weak: they read null once gone.
class Frame : public mg::Ref {
public:
    virtual Frame* clone() = 0;

    void setFrameIndex(unsigned int frameIndex) { _frameIndex = frameIndex; }
    unsigned int getFrameIndex() const { return _frameIndex; }
    void setTween(bool tween) { _tween = tween; }
    bool isTween() const { return _tween; }
    // Whether a timeline that steps over the frame enters it anyway.
    bool isEnterWhenPassed() const { return _enterWhenPassed; }

    void setTimeline(Timeline* timeline);
    Timeline* getTimeline() const;
    void setNode(mg::Node* node);
    mg::Node* getNode() const;

    // Sets the frame's value on the node. nextFrame is the key frame after
    // this one (or null), currentFrameIndex the frame the timeline is at.
    virtual void onEnter(Frame* nextFrame, int currentFrameIndex) = 0;
    // A tween frame sets the value percent of the way to the next key frame
    // it was entered with (its own value when there is none); other frames
    // change nothing.
    virtual void apply(float percent);

protected:
    Frame() = default;
    // Copies index and tween flag of this frame into copy; answers copy.
    template <class Kind>
    Kind* cloned(Kind* copy) const {
        copy->_frameIndex = _frameIndex;
        copy->_tween = _tween;
        return copy;
    }
    // The next key frame when this tween frame moves toward it: a frame of
    // the same class. Null otherwise.
    template <class Kind>
    const Kind* tweenTarget(const Frame* next) const {
        return _tween && next && typeid(*next) == typeid(*this) ? static_cast<const Kind*>(next) : nullptr;
    }
    // The action timeline that plays this frame's timeline, or null.
    ActionTimeline* getActionTimeline() const;

    unsigned int _frameIndex = 0;
    bool _tween = true;
    bool _enterWhenPassed = false;
    mg::WeakPtr<Timeline> _timeline;
    mg::WeakPtr<mg::Node> _node;
};

}  // namespace timeline
}  // namespace mgstudio

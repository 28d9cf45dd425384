/*
 * Runs a frame-based timeline action. step turns elapsed time into a fractional frame position at
 * 60 frames per second, scaled by the time speed, and moves every timeline to the new whole frame.
 * At the end it loops back to the start frame or stops. gotoFrame jumps and counts the jump,
 * stepToFrame only advances, and step compares jump counts to notice when an event handler moved
 * the play head. Timelines are run over a copy of the list so handlers may change it, and named
 * animation infos map names to frame ranges for play.
 */
#include "engine/studio/timeline/ActionTimeline.h"

#include <cmath>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Log.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/studio/timeline/ActionTimelineData.h"

namespace mgstudio {
namespace timeline {
namespace {

constexpr double kFramesPerSecond = 60.0;
// Absorbs the rounding of steps of 1/60 second.
constexpr double kEpsilon = 1e-4;

// Counts something in progress for its scope, also when a script error ends it.
class InProgress {
public:
    // The destructor undoes the count on any exit from the scope, including an exception, so
    // _moving and _muted cannot stay raised.
    explicit InProgress(int& count) : _count(count) { ++_count; }
    ~InProgress() { --_count; }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;

private:
    int& _count;
};

}  // namespace

ActionTimeline* ActionTimeline::create() {
    return mg::initAutoreleased(new ActionTimeline(), [](ActionTimeline* action) { return action->init(); });
}

bool ActionTimeline::init() { return true; }

void ActionTimeline::play(std::string animationName, bool loop) {
    auto it = _animationInfos.find(animationName);
    MG_ASSERT_RETURN(it != _animationInfos.end(), "ActionTimeline: no animation info of that name");
    gotoFrameAndPlay(it->second.startIndex, it->second.endIndex, loop);
}

// The one-argument form loops and plays up to the full duration.
void ActionTimeline::gotoFrameAndPlay(int startIndex) { gotoFrameAndPlay(startIndex, true); }

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop) { gotoFrameAndPlay(startIndex, _duration, loop); }

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
    gotoFrameAndPlay(startIndex, endIndex, startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop) {
    // The checks run before any field changes, so a rejected call leaves the play state as it was.
    // For example, with duration 30, (10, 20, 15) passes and (10, 40, 10) is refused.
    MG_ASSERT_RETURN(startIndex >= 0 && startIndex <= endIndex && endIndex <= _duration,
                     "ActionTimeline: the frames to play must lie between 0 and the duration, in order");
    MG_ASSERT_RETURN(currentFrameIndex >= startIndex && currentFrameIndex <= endIndex,
                     "ActionTimeline: the current frame must lie between the start and the end frame");
    _startFrame = startIndex;
    _endFrame = endIndex;
    _loop = loop;
    _playing = true;
    gotoFrame(currentFrameIndex);
}

void ActionTimeline::gotoFrameAndPause(int startIndex) {
    MG_ASSERT_RETURN(startIndex >= 0 && startIndex <= _duration,
                     "ActionTimeline: the frame must lie between 0 and the duration");
    // Only the start frame changes; the end frame and loop flag keep their earlier values.
    _startFrame = startIndex;
    _playing = false;
    gotoFrame(startIndex);
}

void ActionTimeline::setDuration(int duration) {
    MG_ASSERT_RETURN(duration >= 0, "ActionTimeline: the duration must not be negative");
    _duration = duration;
}

void ActionTimeline::setCurrentFrame(int frameIndex) {
    MG_ASSERT_RETURN(frameIndex >= _startFrame && frameIndex <= _endFrame,
                     "ActionTimeline: the current frame must lie between the start and the end frame");
    // Sets the frame and drops any fractional position without touching the timelines, so the
    // nodes change only at the next step or jump.
    _currentFrame = frameIndex;
    _position = frameIndex;
}

template <class Move>
void ActionTimeline::eachTimeline(Move move) {
    // Both the hold and the list copy are needed because callbacks run inside move.
    mg::RefHold hold(this);                            // event handlers may drop the action
    const mg::Vector<Timeline*> timelines = _timelines;  // or change its timelines
    // If timelines were added or removed during the loop, only those still in the list are moved.
    // Timelines added mid-loop wait for the next pass, since the copy does not hold them.
    const unsigned int changes = _timelineChanges;
    InProgress moving(_moving);
    for (Timeline* timeline : timelines)
        if (changes == _timelineChanges || _timelines.contains(timeline)) move(timeline);
}

void ActionTimeline::gotoFrame(int frameIndex) {
    // step compares this counter before and after its callbacks to tell whether a handler jumped.
    ++_jumps;
    _currentFrame = frameIndex;
    _position = frameIndex;
    eachTimeline([frameIndex](Timeline* timeline) {
        timeline->resetKeyFrame();
        timeline->gotoFrame(frameIndex);
    });
}

void ActionTimeline::stepToFrame(int frameIndex) {
    _currentFrame = frameIndex;
    // Leaves _position as it is, because step has already advanced it by a fraction.
    eachTimeline([frameIndex](Timeline* timeline) { timeline->stepToFrame(frameIndex); });
}

void ActionTimeline::step(float delta) {
    if (!_playing || _timelines.empty() || _duration == 0) return;
    mg::RefHold hold(this);
    // Example: delta 0.016 at speed 1 advances 0.96 frames, taking position 9.5 to 10.46, which
    // floors to frame 10.
    const double advance = static_cast<double>(delta) * _timeSpeed * kFramesPerSecond;
    if (advance > 0) _position += advance;  // a zero, negative or NaN speed holds the frame
    // Past once the position reaches endFrame+1 minus epsilon. The end frame is thus shown for a
    // whole frame's time before looping or stopping; with end 20, a position of 20.9999 counts as
    // past.
    const bool past = !(_position < _endFrame + 1.0 - kEpsilon);
    const int frame = past ? _endFrame : static_cast<int>(std::floor(_position + kEpsilon));
    const unsigned int jumps = _jumps;
    if (frame != _currentFrame) {
        stepToFrame(frame);
        // Fires only on arriving at the end frame, and only if no handler jumped during the step.
        // A copy is called so the callback can replace itself.
        if (frame == _endFrame && _lastFrameCallback && jumps == _jumps) {
            const LastFrameCallback callback = _lastFrameCallback;  // it may replace itself
            callback();
        }
        // The handler's jump stands: the loop or stop below would otherwise undo it.
        if (jumps != _jumps) return;  // a handler moved the play head
    }
    if (!past) return;
    if (_loop) {
        // Looping discards the overshoot: the position restarts exactly at the start frame.
        gotoFrame(_startFrame);
    } else {
        _playing = false;
        // Pins the position at the end frame, so a later resume does not start from the overshoot.
        _position = _endFrame;
    }
}

void ActionTimeline::startWithTarget(mg::Node* target) {
    Action::startWithTarget(target);
    if (!target) return;
    // Walks the target and all its descendants with an explicit stack. A timeline whose tag
    // matches several nodes keeps the last one visited, and later children are visited before
    // earlier ones.
    std::vector<mg::Node*> pending{target};
    while (!pending.empty()) {
        mg::Node* node = pending.back();
        pending.pop_back();
        if (auto* data = dynamic_cast<ActionTimelineData*>(node->getUserObject()))
            for (Timeline* timeline : _timelines)
                if (timeline->getActionTag() == data->getActionTag()) timeline->setNode(node);
        for (mg::Node* child : node->getChildren()) pending.push_back(child);
    }
    // The nodes take the frame shown; its events have happened already.
    InProgress muted(_muted);
    // Muted, so emitFrameEvent drops the events of the frame shown while binding.
    eachTimeline([this](Timeline* timeline) {
        timeline->resetKeyFrame();
        timeline->gotoFrame(_currentFrame);
    });
}

void ActionTimeline::addTimeline(Timeline* timeline) {
    MG_ASSERT_RETURN(timeline != nullptr, "ActionTimeline: the timeline must not be nil");
    // A timeline already held is not pushed twice, but the change count still rises and its owner
    // is still set.
    if (_timelines.getIndex(timeline) < 0) _timelines.pushBack(timeline);
    ++_timelineChanges;
    timeline->setActionTimeline(this);
}

void ActionTimeline::removeTimeline(Timeline* timeline) {
    if (!timeline || _timelines.getIndex(timeline) < 0) return;
    // The owner is cleared only when it points at this action, so a timeline already moved to
    // another action keeps that owner.
    if (timeline->getActionTimeline() == this) timeline->setActionTimeline(nullptr);
    ++_timelineChanges;
    _timelines.eraseObject(timeline);
}

void ActionTimeline::addAnimationInfo(const AnimationInfo& info) {
    // A duplicate name keeps the first info and only logs.
    if (!_animationInfos.emplace(info.name, info).second)
        mg::log("ActionTimeline: the animation info %s exists already", info.name.c_str());
}

void ActionTimeline::removeAnimationInfo(std::string animationName) { _animationInfos.erase(animationName); }

bool ActionTimeline::IsAnimationInfoExists(const std::string& animationName) {
    return _animationInfos.count(animationName) != 0;
}

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& animationName) {
    auto it = _animationInfos.find(animationName);
    // Returns a copy, or a default AnimationInfo for an unknown name.
    return it == _animationInfos.end() ? AnimationInfo() : it->second;
}

void ActionTimeline::emitFrameEvent(Frame* frame) {
    // Events are dropped while muted, when there is no callback, or for a null frame.
    if (_muted > 0 || !_frameEventCallback || !frame) return;
    const auto index = static_cast<long long>(frame->getFrameIndex());
    // Frames outside the range being played raise no event.
    if (index < _startFrame || index > _endFrame) return;
    const FrameEventCallback callback = _frameEventCallback;  // it may replace itself
    callback(frame);
}

// The copy gets the duration, speed, cloned timelines and animation infos. It does not get the
// play state, the start and end frames, the loop flag or the callbacks.
ActionTimeline* ActionTimeline::clone() const {
    ActionTimeline* copy = create();
    copy->_duration = _duration;
    copy->_timeSpeed = _timeSpeed;
    for (Timeline* timeline : _timelines) copy->addTimeline(timeline->clone());
    copy->_animationInfos = _animationInfos;
    return copy;
}

ActionTimeline* ActionTimeline::reverse() const { return nullptr; }

}  // namespace timeline
}  // namespace mgstudio

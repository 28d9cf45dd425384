#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/2d/nodes/Action.h"
#include "engine/base/Vector.h"
#include "engine/studio/AnimationInfo.h"
#include "engine/studio/timeline/Timeline.h"

namespace mgstudio {
namespace timeline {

// An action that plays timelines frame by frame, 60 frames a second times
// the time speed, from a start frame to an end frame (both shown), once or in
// a loop. Started on a node, it gives each of its timelines the node of the
// tree whose action tag matches. It knows named frame ranges (animation
// infos), calls a frame-event callback for the event frames it enters and a
// last-frame callback whenever it reaches its end frame. It is never done:
// it stays with its node until it is stopped.
class ActionTimeline : public mg::Action {
public:
    using FrameEventCallback = std::function<void(Frame*)>;
    using LastFrameCallback = std::function<void()>;

    static ActionTimeline* create();
    ActionTimeline() = default;
    virtual bool init();

    // Plays the animation info of that name.
    virtual void play(std::string animationName, bool loop);
    // From startIndex to the duration, in a loop.
    virtual void gotoFrameAndPlay(int startIndex);
    // From startIndex to the duration.
    virtual void gotoFrameAndPlay(int startIndex, bool loop);
    virtual void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    // From currentFrameIndex on, between startIndex and endIndex. Frames
    // outside 0 to the duration, or an empty or misordered range, fail an
    // assertion and change nothing.
    virtual void gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop);
    // Shows frame startIndex and pauses there.
    virtual void gotoFrameAndPause(int startIndex);
    virtual void pause() { _playing = false; }
    virtual void resume() { _playing = true; }
    virtual bool isPlaying() const { return _playing; }

    void setTimeSpeed(float speed) { _timeSpeed = speed; }
    float getTimeSpeed() const { return _timeSpeed; }
    // Not negative.
    void setDuration(int duration);
    int getDuration() const { return _duration; }
    int getStartFrame() const { return _startFrame; }
    int getEndFrame() const { return _endFrame; }
    // Between the start and the end frame.
    void setCurrentFrame(int frameIndex);
    int getCurrentFrame() const { return _currentFrame; }

    // The action timeline takes the timeline (retained) and becomes its action timeline.
    void addTimeline(Timeline* timeline);
    void removeTimeline(Timeline* timeline);
    const mg::Vector<Timeline*>& getTimelines() const { return _timelines; }

    void addAnimationInfo(const AnimationInfo& info);
    void removeAnimationInfo(std::string animationName);
    bool IsAnimationInfoExists(const std::string& animationName);
    // An empty record (no name, frames 0) when there is none of that name.
    AnimationInfo getAnimationInfo(const std::string& animationName);

    void setFrameEventCallFunc(FrameEventCallback callback) { _frameEventCallback = std::move(callback); }
    void clearFrameEventCallFunc() { _frameEventCallback = nullptr; }
    void setLastFrameCallFunc(LastFrameCallback callback) { _lastFrameCallback = std::move(callback); }
    void clearLastFrameCallFunc() { _lastFrameCallback = nullptr; }
    // Whether the play head is moving (its timelines entering frames): an
    // inner action frame moves no action timeline that is.
    bool isMoving() const { return _moving > 0; }
    // Hands an entered event frame to the frame-event callback when its
    // index is within the frames played.
    void emitFrameEvent(Frame* frame);

    // Copies the duration, speed, timelines and animation infos; not the callbacks.
    ActionTimeline* clone() const override;
    // There is no reverse: null.
    ActionTimeline* reverse() const override;
    bool isDone() const override { return false; }
    void step(float delta) override;
    void startWithTarget(mg::Node* target) override;

private:
    // Shows frameIndex on every timeline, entering its key frames anew.
    void gotoFrame(int frameIndex);
    void stepToFrame(int frameIndex);
    // Runs move on each timeline of a copy of the timelines, passing over
    // those that the handlers of the frames entered removed meanwhile.
    template <class Move>
    void eachTimeline(Move move);

    mg::Vector<Timeline*> _timelines;
    std::unordered_map<std::string, AnimationInfo> _animationInfos;
    FrameEventCallback _frameEventCallback;
    LastFrameCallback _lastFrameCallback;
    int _duration = 0;
    float _timeSpeed = 1.0f;
    bool _playing = false;
    bool _loop = false;
    int _startFrame = 0;
    int _endFrame = 0;
    int _currentFrame = 0;
    double _position = 0.0;  // in frames, the fraction included
    unsigned int _jumps = 0;  // counts jumps of the play head, seen by steps in progress
    int _muted = 0;           // no frame events while above 0
    int _moving = 0;          // moves in progress
    unsigned int _timelineChanges = 0;  // counts changes of the timelines, seen by moves in progress
};

}  // namespace timeline
}  // namespace mgstudio

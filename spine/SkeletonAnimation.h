#pragma once
#include <functional>
#include <string>

#include "spine/AnimationState.h"
#include "spine/SkeletonRenderer.h"

namespace spine {

// A skeleton that plays animations on tracks. Its update moves the state on
// by the time scale and then calls the listeners with what happened, in
// order, on the main thread.
class SkeletonAnimation : public SkeletonRenderer {
public:
    using StartListener = std::function<void(int trackIndex)>;
    using EndListener = std::function<void(int trackIndex)>;
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
    using EventListener = std::function<void(int trackIndex, Event* event)>;

    // Null when either file cannot be read.
    static SkeletonAnimation* createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                             float scale = 1.0f);

    // Null for an animation the skeleton lacks or a track out of range.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    TrackEntry* getCurrent(int trackIndex = 0) const { return _state.getCurrent(trackIndex); }
    AnimationState* getState() { return &_state; }
    // The mixing time between two animations is kept, not applied.
    void setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration);
    float getMix(const std::string& fromAnimation, const std::string& toAnimation) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);

    void setStartListener(const StartListener& listener) { _startListener = listener; }
    void setEndListener(const EndListener& listener) { _endListener = listener; }
    void setCompleteListener(const CompleteListener& listener) { _completeListener = listener; }
    void setEventListener(const EventListener& listener) { _eventListener = listener; }

    void update(float delta) override;

protected:
    SkeletonAnimation(const std::string& skeletonDataFile, const std::string& atlasFile, float scale);
    // Calls the listeners with the state's notes, those of set, add and
    // clear calls since the last delivery included. The notes of calls the
    // listeners make wait for the next delivery.
    void deliver();

private:
    AnimationState _state;
    std::vector<std::pair<std::pair<std::string, std::string>, float>> _mixes;
    StartListener _startListener;
    EndListener _endListener;
    CompleteListener _completeListener;
    EventListener _eventListener;
};

}  // namespace spine

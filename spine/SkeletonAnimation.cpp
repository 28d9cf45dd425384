/*
 * Adds playback to the skeleton renderer. The set and add calls look up an animation by name in
 * the loaded data and hand it to the AnimationState. Each scheduled update advances that state by
 * the scaled delta, then passes the notes it gathered to the listeners. Mix durations are only
 * stored as name pairs and read back.
 */
#include "spine/SkeletonAnimation.h"

#include "engine/base/RefHold.h"

namespace spine {

SkeletonAnimation::SkeletonAnimation(const std::string& skeletonDataFile, const std::string& atlasFile, float scale)
    : SkeletonRenderer(skeletonDataFile, atlasFile, scale) {
    // Asks the scheduler to call update every frame, so playback runs without the caller starting
    // it.
    scheduleUpdate();
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonDataFile, const std::string& atlasFile,
                                                     float scale) {
    auto* animation = new SkeletonAnimation(skeletonDataFile, atlasFile, scale);
    animation->autorelease();
    // Returns null unless both the skeleton data and the atlas loaded.
    return animation->isLoaded() ? animation : nullptr;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    // Without data the lookup is skipped. An unknown name passes a null animation, which the state
    // turns down with null.
    return _data ? _state.setAnimation(trackIndex, _data->findAnimation(name), loop) : nullptr;
}

TrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    return _data ? _state.addAnimation(trackIndex, _data->findAnimation(name), loop, delay) : nullptr;
}

void SkeletonAnimation::setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration) {
    for (auto& mix : _mixes) {
        // A pair set twice keeps only its latest duration; a new pair is appended.
        if (mix.first.first == fromAnimation && mix.first.second == toAnimation) {
            mix.second = duration;
            return;
        }
    }
    _mixes.push_back({{fromAnimation, toAnimation}, duration});
}

float SkeletonAnimation::getMix(const std::string& fromAnimation, const std::string& toAnimation) const {
    for (const auto& mix : _mixes)
        if (mix.first.first == fromAnimation && mix.first.second == toAnimation) return mix.second;
    // A pair never set reports a mix of 0.
    return 0.0f;
}

void SkeletonAnimation::clearTracks() { _state.clearTracks(); }

void SkeletonAnimation::clearTrack(int trackIndex) { _state.clearTrack(trackIndex); }

void SkeletonAnimation::update(float delta) {
    mg::RefHold hold(this);  // the script's update handler or a listener may drop the node
    Node::update(delta);
    // The time scale is applied here, so a scale of 0.5 advances a 0.016 s frame by 0.008 s.
    _state.update(delta * _timeScale);
    deliver();
}

void SkeletonAnimation::deliver() {
    // takeNotes moves the list out, so notes added by the listeners' own calls stay in the state
    // until the next delivery.
    for (auto& note : _state.takeNotes()) {
        // A copy: the listener may replace itself.
        switch (note.kind) {
            case AnimationState::Kind::Start:
                if (StartListener listener = _startListener) listener(note.trackIndex);
                break;
            case AnimationState::Kind::End:
                if (EndListener listener = _endListener) listener(note.trackIndex);
                break;
            case AnimationState::Kind::Complete:
                if (CompleteListener listener = _completeListener) listener(note.trackIndex, note.loopCount);
                break;
            case AnimationState::Kind::Event:
                if (EventListener listener = _eventListener) listener(note.trackIndex, &note.event);
                break;
        }
    }
}

}  // namespace spine

#pragma once
#include "engine/base/WeakPtr.h"
#include "engine/studio/armature/FrameData.h"
#include "engine/studio/armature/MovementBoneData.h"
#include "engine/studio/armature/ProcessBase.h"

namespace mgstudio {
class ArmatureAnimation;
class Bone;

// Plays one bone's key frames of a movement: at a frame it sets the bone to
// the key frame there, or between two key frames to the value part of the
// way. The bone and the animation are weak.
class Tween : public ProcessBase {
public:
    static Tween* create(Bone* bone);
    Tween() = default;
    ~Tween() override;

    bool init(Bone* bone);
    // Takes the bone's key frames (null: none) and shows frame 0.
    void play(MovementBoneData* movementBoneData, int durationTo, int durationTween, int loop, int tweenEasing);
    void gotoAndPlay(int frameIndex);
    void gotoAndPause(int frameIndex);
    // Shows the movement at a frame (fractions between key frames).
    void setFrame(float frame);
    // The names of the events of key frames reached after frame from up to
    // frame to (from < frame <= to), with the key frame's index.
    template <class Visit>
    void eventsBetween(float from, float to, Visit visit) const;

    void setAnimation(ArmatureAnimation* animation);
    ArmatureAnimation* getAnimation() const;
    MovementBoneData* getMovementBoneData() const { return _movementBoneData; }
    bool isPlaying() const { return _playing; }

private:
    mg::WeakPtr<Bone> _bone;
    mg::WeakPtr<ArmatureAnimation> _animation;
    MovementBoneData* _movementBoneData = nullptr;  // retained
    float _frame = 0;
    bool _playing = false;
};

template <class Visit>
void Tween::eventsBetween(float from, float to, Visit visit) const {
    if (!_movementBoneData) return;
    for (FrameData* frame : _movementBoneData->frameList)
        if (!frame->strEvent.empty() && frame->frameID > from && frame->frameID <= to) visit(frame);
}

}  // namespace mgstudio

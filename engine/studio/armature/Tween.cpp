/*
 * Drives one bone through its key frames: play swaps the retained key-frame list and shows frame
 * 0, the goto calls set the playing flag and jump, and setFrame builds a fresh frame record from
 * the nearest key frames for the bone's applyFrame.
 */
#include "engine/studio/armature/Tween.h"

#include "engine/base/AutoreleasedIf.h"
#include "engine/studio/armature/ArmatureAnimation.h"
#include "engine/studio/armature/Bone.h"

namespace mgstudio {

Tween* Tween::create(Bone* bone) {
    auto* tween = new Tween();
    return mg::autoreleasedIf(tween, tween->init(bone));
}

Tween::~Tween() {
    if (_movementBoneData) _movementBoneData->release();
}

bool Tween::init(Bone* bone) {
    _bone = bone;
    return true;
}

// The four timing arguments are ignored; retaining before releasing keeps the list alive when the
// same one is passed again.
void Tween::play(MovementBoneData* movementBoneData, int, int, int, int) {
    if (movementBoneData) movementBoneData->retain();
    if (_movementBoneData) _movementBoneData->release();
    _movementBoneData = movementBoneData;
    _playing = true;
    setFrame(0);
}

void Tween::gotoAndPlay(int frameIndex) {
    _playing = true;
    setFrame(static_cast<float>(frameIndex));
}

void Tween::gotoAndPause(int frameIndex) {
    _playing = false;
    setFrame(static_cast<float>(frameIndex));
}

void Tween::setFrame(float frame) {
    _frame = frame;
    Bone* bone = _bone.get();
    // The frame is stored even when nothing can be shown.
    if (!bone || !_movementBoneData || _movementBoneData->frameList.empty()) return;
    // The last key frame at or before the frame, and the one after it.
    FrameData* before = nullptr;
    FrameData* after = nullptr;
    for (FrameData* key : _movementBoneData->frameList) {
        // List order does not matter; on equal frame IDs the later key wins for before and the
        // earlier for after.
        if (key->frameID <= frame && (!before || key->frameID >= before->frameID)) before = key;
        if (key->frameID > frame && (!after || key->frameID < after->frameID)) after = key;
    }
    // Before the first key frame, that key is held unchanged.
    if (!before) before = after;
    FrameData* shown = FrameData::create();
    shown->copy(before);
    if (after && after != before) {
        // Linear mix: keys at 0 and 10 with x 0 and 20 give x 10 at frame 5; colour and event come
        // from the earlier key only.
        const float t = (frame - before->frameID) / static_cast<float>(after->frameID - before->frameID);
        auto mix = [t](float a, float b) { return a + (b - a) * t; };
        shown->x = mix(before->x, after->x);
        shown->y = mix(before->y, after->y);
        shown->scaleX = mix(before->scaleX, after->scaleX);
        shown->scaleY = mix(before->scaleY, after->scaleY);
        shown->skewX = mix(before->skewX, after->skewX);
        shown->skewY = mix(before->skewY, after->skewY);
    }
    bone->applyFrame(shown);
}

void Tween::setAnimation(ArmatureAnimation* animation) { _animation = animation; }

ArmatureAnimation* Tween::getAnimation() const { return _animation.get(); }

}  // namespace mgstudio

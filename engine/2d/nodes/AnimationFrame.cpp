/*
 * Builds and copies animation frames: a frame holds a retained sprite frame, its delay units and a
 * user-information map, and create returns an autoreleased frame once initWithSpriteFrame has
 * filled all three.
 */
#include "engine/2d/nodes/AnimationFrame.h"

#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
    return initAutoreleased(new AnimationFrame(), [&](auto* frame) {
        return frame->initWithSpriteFrame(spriteFrame, delayUnits, userInfo);
    });
}

AnimationFrame::~AnimationFrame() { MG_SAFE_RELEASE(_spriteFrame); }

bool AnimationFrame::initWithSpriteFrame(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo) {
    setSpriteFrame(spriteFrame);
    _delayUnits = delayUnits;
    _userInfo = userInfo;
    return true;
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) {
    if (_spriteFrame == frame) return;
    // The new frame is retained before the old one is released, so the order stays sound even for
    // the same frame; the early return only skips that pair of calls.
    MG_SAFE_RETAIN(frame);
    MG_SAFE_RELEASE(_spriteFrame);
    _spriteFrame = frame;
}

AnimationFrame* AnimationFrame::clone() const {
    // The copy gets a clone of the sprite frame rather than the same one, and a null sprite frame
    // stays null.
    return create(_spriteFrame ? _spriteFrame->clone() : nullptr, _delayUnits, _userInfo);
}

}  // namespace mg

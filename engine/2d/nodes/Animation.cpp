/*
 * Builds animations from frame lists and keeps _totalDelayUnits equal to the sum of the frames'
 * delay units; getDuration multiplies that sum by _delayPerUnit. setFrames recomputes the sum, and
 * addSpriteFrame adds one unit per appended frame. Example: three sprite frames with a delay of
 * 0.1 give 3 units and a duration of 0.3 seconds.
 */
#include "engine/2d/nodes/Animation.h"

#include "engine/2d/nodes/AnimationFrame.h"
#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/base/AutoreleasedIf.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

Animation* Animation::create() { return autoreleasedIf(new Animation(), true); }

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops) {
    return initAutoreleased(new Animation(), [&](auto* animation) {
        return animation->initWithAnimationFrames(frames, delayPerUnit, loops);
    });
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned int loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    // Set directly, because create() leaves a delay of 0 and one loop.
    animation->_delayPerUnit = delay;
    animation->_loops = loops;
    return animation;
}

bool Animation::initWithAnimationFrames(const Vector<AnimationFrame*>& frames, float delayPerUnit,
                                        unsigned int loops) {
    _delayPerUnit = delayPerUnit;
    _loops = loops;
    setFrames(frames);
    return true;
}

void Animation::setFrames(const Vector<AnimationFrame*>& frames) {
    // Only the list is replaced; the frame objects are shared with the caller's list.
    _frames = frames;
    _totalDelayUnits = 0;
    for (AnimationFrame* frame : _frames) _totalDelayUnits += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    _frames.pushBack(AnimationFrame::create(frame, 1.0f, ValueMap()));
    _totalDelayUnits += 1;
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    addSpriteFrame(SpriteFrame::create(filename, Rect::ZERO));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const {
    // create copies the frame list, delay and loops, but the frames themselves are shared. The
    // restore flag is copied separately because create does not take it.
    Animation* copy = create(_frames, _delayPerUnit, _loops);
    copy->setRestoreOriginalFrame(_restoreOriginalFrame);
    return copy;
}

}  // namespace mg

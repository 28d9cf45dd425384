/*
 * Animate plays an Animation's frames on a Sprite over the animation's duration times its loop
 * count. setAnimation works out where each frame starts within one loop. update splits the overall
 * progress into a loop number and the fraction within that loop, then shows each frame whose start
 * it has passed. When the animation asks for it, start retains the sprite's frame and stop puts it
 * back.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/nodes/Animation.h"
#include "engine/2d/nodes/AnimationFrame.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteFrame.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

Animate* Animate::create(Animation* animation) {
    return initAutoreleased(new Animate(), [&](auto* animate) { return animate->initWithAnimation(animation); });
}

Animate::~Animate() {
    MG_SAFE_RELEASE(_animation);
    MG_SAFE_RELEASE(_origFrame);
}

bool Animate::initWithAnimation(Animation* animation) {
    MG_ASSERT_RETURN(animation != nullptr, "Animate: argument Animation must be non-nullptr", false);
    // For example, 1.5 s with 3 loops gives 4.5 s; 0 loops gives FLT_EPSILON.
    initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    _nextFrame = 0;
    _executedLoops = 0;
    setAnimation(animation);
    return true;
}

void Animate::setAnimation(Animation* animation) {
    // Setting the same animation changes nothing, and retaining before releasing keeps a shared
    // object alive.
    if (_animation == animation) return;
    MG_SAFE_RETAIN(animation);
    MG_SAFE_RELEASE(_animation);
    _animation = animation;
    // Each frame starts at its share of the loop.
    _splitTimes.clear();
    if (!animation) return;
    const float total = animation->getTotalDelayUnits();
    float units = 0;
    for (AnimationFrame* frame : animation->getFrames()) {
        // Delay units 1, 2, 1 (total 4) give starts 0, 0.25, 0.75; a total of 0 puts every start
        // at 0.
        _splitTimes.push_back(total > 0 ? units / total : 0);
        units += frame->getDelayUnits();
    }
}

Animate* Animate::clone() const {
    MG_ASSERT_RETURN(_animation != nullptr, "Animate has no animation", nullptr);
    // The animation is cloned, so the copy does not share frames with this action.
    return create(_animation->clone());
}

Animate* Animate::reverse() const {
    MG_ASSERT_RETURN(_animation != nullptr, "Animate has no animation", nullptr);
    Vector<AnimationFrame*> frames;
    const auto& old = _animation->getFrames();
    // i is signed so that the loop ends after index 0.
    for (ssize_t i = old.size() - 1; i >= 0; --i) frames.pushBack(old.at(i)->clone());
    Animation* reversed = Animation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    MG_ASSERT_RETURN(_animation != nullptr, "Animate has no animation");
    if (!startOn(target)) return;
    // Drops the frame kept by an earlier start.
    MG_SAFE_RELEASE_NULL(_origFrame);
    auto* sprite = dynamic_cast<Sprite*>(target);
    MG_ASSERT(sprite != nullptr, "Animate needs a sprite target");
    if (sprite && _animation->getRestoreOriginalFrame()) {
        _origFrame = sprite->getSpriteFrame();
        MG_SAFE_RETAIN(_origFrame);
    }
    _nextFrame = 0;
    _executedLoops = 0;
}

void Animate::stop() {
    // Puts back the frame kept at start.
    if (auto* sprite = dynamic_cast<Sprite*>(_target.get()); sprite && _animation && _animation->getRestoreOriginalFrame())
        sprite->setSpriteFrame(_origFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target.get());
    if (!sprite || !_animation) return;
    // t == 1 shows the last frame of the last loop.
    if (t < 1.0f) {
        // With 3 loops, t 0.5 becomes 1.5: loop 1 is past the 0 loops done, so frames restart, and
        // the fraction is 0.5.
        t *= static_cast<float>(_animation->getLoops());
        const auto loop = static_cast<unsigned int>(t);
        if (loop > _executedLoops) {
            _nextFrame = 0;
            ++_executedLoops;
        }
        t = std::fmod(t, 1.0f);
    }
    const auto& frames = _animation->getFrames();
    // A slow frame can pass several frames at once.
    const int count = static_cast<int>(std::min<size_t>(static_cast<size_t>(frames.size()), _splitTimes.size()));
    // Starting at _nextFrame shows each frame once per loop.
    for (int i = _nextFrame; i < count && _splitTimes[i] <= t; ++i) {
        _currFrameIndex = i;
        sprite->setSpriteFrame(frames.at(i)->getSpriteFrame());
        _nextFrame = i + 1;
    }
}

}  // namespace mg

/*
 * Runs the wipe with a window-sized progress timer added in front of the scenes at z-order 2. The
 * setUpTimer hook configures the timer, which then runs from _from to _to over the duration.
 */
#include "engine/2d/transitions/TransitionProgress.h"

#include "engine/actions/ProgressFromTo.h"
#include "engine/runtime/Director.h"

namespace mg {

TransitionProgress* TransitionProgress::create(float duration, Scene* scene) { return make<TransitionProgress>(duration, scene); }

void TransitionProgress::setUpTimer(ProgressTimer*) {}

void TransitionProgress::runActions() {
    ProgressTimer* timer = ProgressTimer::create();
    timer->setContentSize(Director::getInstance()->getWinSize());
    setUpTimer(timer);
    // setUpTimer runs before this line, so a subclass that changes _from or _to there (as InOut
    // does) takes effect.
    timer->setPercentage(_from);
    addChild(timer, 2);
    timer->runAction(ProgressFromTo::create(_duration, _from, _to));
}

}  // namespace mg

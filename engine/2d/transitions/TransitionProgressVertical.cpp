/*
 * Configures the timer as a bar anchored at the bottom-left (midpoint 0, 0) whose change rate (0,
 * 1) lets only its height vary.
 */
#include "engine/2d/transitions/TransitionProgressVertical.h"

namespace mg {

TransitionProgressVertical* TransitionProgressVertical::create(float duration, Scene* scene) { return make<TransitionProgressVertical>(duration, scene); }

void TransitionProgressVertical::setUpTimer(ProgressTimer* timer) {
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(0, 0));
    timer->setBarChangeRate(Vec2(0, 1));
}

}  // namespace mg

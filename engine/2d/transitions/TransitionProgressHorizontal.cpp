/*
 * Configures the timer as a bar anchored at the right edge (midpoint x of 1) whose change rate (1,
 * 0) lets only its width vary.
 */
#include "engine/2d/transitions/TransitionProgressHorizontal.h"

namespace mg {

TransitionProgressHorizontal* TransitionProgressHorizontal::create(float duration, Scene* scene) { return make<TransitionProgressHorizontal>(duration, scene); }

void TransitionProgressHorizontal::setUpTimer(ProgressTimer* timer) {
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(1, 0));
    timer->setBarChangeRate(Vec2(1, 0));
}

}  // namespace mg

/*
 * Configures a centred bar timer that changes along both axes and reverses the base run, so it
 * grows from 0 to 100.
 */
#include "engine/2d/transitions/TransitionProgressInOut.h"

namespace mg {

TransitionProgressInOut* TransitionProgressInOut::create(float duration, Scene* scene) { return make<TransitionProgressInOut>(duration, scene); }

void TransitionProgressInOut::setUpTimer(ProgressTimer* timer) {
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(0.5f, 0.5f));
    timer->setBarChangeRate(Vec2(1, 1));
    // This works because runActions calls setUpTimer before reading _from and _to.
    _from = 0;
    _to = 100;
}

}  // namespace mg

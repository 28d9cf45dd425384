/*
 * Configures a centred bar timer that changes along both axes; the inherited run from 100 to 0
 * shrinks it toward the middle.
 */
#include "engine/2d/transitions/TransitionProgressOutIn.h"

namespace mg {

TransitionProgressOutIn* TransitionProgressOutIn::create(float duration, Scene* scene) { return make<TransitionProgressOutIn>(duration, scene); }

void TransitionProgressOutIn::setUpTimer(ProgressTimer* timer) {
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(0.5f, 0.5f));
    timer->setBarChangeRate(Vec2(1, 1));
}

}  // namespace mg

/*
 * Uses the same centred radial timer as the counter-clockwise variant; the two differ only in
 * setting reverse direction on here.
 */
#include "engine/2d/transitions/TransitionProgressRadialCW.h"

namespace mg {

TransitionProgressRadialCW* TransitionProgressRadialCW::create(float duration, Scene* scene) { return make<TransitionProgressRadialCW>(duration, scene); }

void TransitionProgressRadialCW::setUpTimer(ProgressTimer* timer) {
    timer->setType(ProgressTimer::Type::RADIAL);
    timer->setReverseDirection(true);
    timer->setMidpoint(Vec2(0.5f, 0.5f));
}

}  // namespace mg

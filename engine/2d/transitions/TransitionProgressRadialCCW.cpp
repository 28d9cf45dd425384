/*
 * Configures the timer as radial, centred on the window, with reverse direction off; it runs the
 * inherited percentages from 100 to 0.
 */
#include "engine/2d/transitions/TransitionProgressRadialCCW.h"

namespace mg {

TransitionProgressRadialCCW* TransitionProgressRadialCCW::create(float duration, Scene* scene) { return make<TransitionProgressRadialCCW>(duration, scene); }

void TransitionProgressRadialCCW::setUpTimer(ProgressTimer* timer) {
    timer->setType(ProgressTimer::Type::RADIAL);
    timer->setReverseDirection(false);
    timer->setMidpoint(Vec2(0.5f, 0.5f));
}

}  // namespace mg

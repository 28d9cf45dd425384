/*
 * Creates progress timers and keeps their percentage between 0 and 100.
 */
#include "engine/2d/ProgressTimer.h"

#include <algorithm>


namespace mg {

ProgressTimer* ProgressTimer::create() {
    auto* timer = new ProgressTimer();
    timer->init();
    timer->autorelease();
    return timer;
}

// Clamped to the range, so 150 becomes 100 and -5 becomes 0.
void ProgressTimer::setPercentage(float percentage) { _percentage = std::min(100.0f, std::max(0.0f, percentage)); }

}  // namespace mg

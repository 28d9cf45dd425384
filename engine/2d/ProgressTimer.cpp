#include "engine/2d/ProgressTimer.h"

#include <algorithm>

#include "engine/base/AutoreleasedIf.h"

namespace mg {

ProgressTimer* ProgressTimer::create() {
    auto* timer = new ProgressTimer();
    return autoreleasedIf(timer, timer->init());
}

void ProgressTimer::setPercentage(float percentage) { _percentage = std::min(100.0f, std::max(0.0f, percentage)); }

}  // namespace mg

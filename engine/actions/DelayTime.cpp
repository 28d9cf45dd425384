/*
 * Waits for its duration without touching the target. Its clone and its reverse are the same kind
 * of wait.
 */
#include "engine/actions/DelayTime.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

DelayTime* DelayTime::create(float duration) {
    return initAutoreleased(new DelayTime(), [&](auto* delay) { return delay->initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const { return create(_duration); }

DelayTime* DelayTime::reverse() const { return create(_duration); }

}  // namespace mg

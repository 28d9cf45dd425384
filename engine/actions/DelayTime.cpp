#include "engine/actions/DelayTime.h"

namespace mg {

DelayTime* DelayTime::create(float duration) {
    auto* delay = new DelayTime();
    return autoreleasedIf(delay, delay->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const { return create(_duration); }

DelayTime* DelayTime::reverse() const { return create(_duration); }

}  // namespace mg

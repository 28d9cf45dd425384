#include "engine/actions/DelayTime.h"

namespace mg {

DelayTime* DelayTime::create(float duration) {
    auto* delay = new DelayTime();
    delay->autorelease();  // released also when init raises a script error
    return delay->initWithDuration(duration) ? delay : nullptr;
}

DelayTime* DelayTime::clone() const { return create(_duration); }

DelayTime* DelayTime::reverse() const { return create(_duration); }

}  // namespace mg

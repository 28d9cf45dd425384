/*
 * Moves a progress timer's percentage linearly from a start value to an end value over the
 * duration; reverse swaps the two values.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/2d/nodes/ProgressTimer.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return initAutoreleased(new ProgressFromTo(), [&](auto* progress) {
        return progress->initWithDuration(duration, fromPercentage, toPercentage);
    });
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    ActionInterval::initWithDuration(duration);
    _from = fromPercentage;
    _to = toPercentage;
    return true;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(_duration, _from, _to); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(_duration, _to, _from); }

void ProgressFromTo::startWithTarget(Node* target) {
    // A target that isn't a ProgressTimer makes the assert return before startOn is called.
    MG_ASSERT_RETURN(dynamic_cast<ProgressTimer*>(target) != nullptr, "ProgressFromTo needs a progress timer target");
    startOn(target);
}

void ProgressFromTo::update(float time) {
    // Example: from 20 to 80 at time 0.5 gives 50; nothing happens when the target is missing or
    // not a ProgressTimer.
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target.get())) timer->setPercentage(_from + (_to - _from) * time);
}

}  // namespace mg

/*
 * Interval timing: init clamps the duration, start resets the clock, and step turns elapsed time
 * into a fraction in [0, 1] for update.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cfloat>

#include "engine/base/Macros.h"

namespace mg {

bool ActionInterval::initWithDuration(float duration) {
    // A zero or negative duration becomes FLT_EPSILON.
    _duration = duration > FLT_EPSILON ? duration : FLT_EPSILON;
    _elapsed = 0.0f;
    _firstTick = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0f;
    _firstTick = true;
}

bool ActionInterval::startOn(Node* target) {
    MG_ASSERT_RETURN(target != nullptr, "target can't be nullptr!", false);
    // The qualified call skips subclass overrides, which call startOn themselves and would
    // recurse.
    ActionInterval::startWithTarget(target);
    return true;
}

void ActionInterval::step(float dt) {
    if (_firstTick) {
        _firstTick = false;
        // The first step ignores dt, so update first sees 0.
        _elapsed = 0.0f;
    } else {
        _elapsed += dt;
    }
    // With duration 2: elapsed 0.5 gives 0.25, and elapsed 3 clamps to 1.
    float fraction = std::max(0.0f, std::min(1.0f, _elapsed / std::max(_duration, FLT_EPSILON)));
    update(fraction);
}

}  // namespace mg

/*
 * Moves a progress timer's percentage from whatever it holds at start to a fixed value; the start
 * is read in startWithTarget, so one action can run from different points.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/2d/nodes/ProgressTimer.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

ProgressTo* ProgressTo::create(float duration, float percent) {
    return initAutoreleased(new ProgressTo(), [&](auto* progress) {
        return progress->initWithDuration(duration, percent);
    });
}

bool ProgressTo::initWithDuration(float duration, float percent) {
    ActionInterval::initWithDuration(duration);
    _to = percent;
    return true;
}

ProgressTo* ProgressTo::clone() const { return create(_duration, _to); }

ProgressTo* ProgressTo::reverse() const {
    // No start percentage is known before running, so reverse asserts and returns nullptr.
    MG_ASSERT(false, "ProgressTo doesn't support the 'reverse' method");
    return nullptr;
}

void ProgressTo::startWithTarget(Node* target) {
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    MG_ASSERT_RETURN(timer != nullptr, "ProgressTo needs a progress timer target");
    if (!startOn(target)) return;
    // Read only after startOn succeeds, so _from keeps its old value when starting fails.
    _from = timer->getPercentage();
}

void ProgressTo::update(float time) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target.get())) timer->setPercentage(_from + (_to - _from) * time);
}

}  // namespace mg

/*
 * Runs an interval action endlessly on one target. The inner action is held through setInner and
 * dropped in the destructor; setInnerAction ignores the same action and any acceptsInner refuses.
 * step forwards time to the inner action and, once it is done, restarts it on the target and
 * carries the time past its end into the new turn.
 */
#include "engine/actions/RepeatForever.h"

#include <cmath>

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"

namespace mg {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return initAutoreleased(new RepeatForever(), [&](auto* repeat) { return repeat->initWithAction(action); });
}

RepeatForever::~RepeatForever() { dropInner(_innerAction); }

bool RepeatForever::initWithAction(ActionInterval* action) {
    MG_ASSERT_RETURN(action != nullptr, "action can't be nullptr!", false);
    setInnerAction(action);
    // Succeeds only when setInnerAction took the action; a refused one leaves _innerAction
    // unchanged and init fails.
    return _innerAction == action;
}

bool RepeatForever::contains(const Action* action) const {
    return action == this || (_innerAction && _innerAction->contains(action));
}

bool RepeatForever::canRunOn(Node* target) const {
    MG_ASSERT_RETURN(_innerAction != nullptr, "RepeatForever has no inner action", false);
    return _innerAction->canRunOn(target);
}

void RepeatForever::setInnerAction(ActionInterval* action) {
    if (_innerAction == action || !acceptsInner(action)) return;
    setInner(_innerAction, action);
}

RepeatForever* RepeatForever::clone() const { return _innerAction ? create(_innerAction->clone()) : nullptr; }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = _innerAction ? _innerAction->reverse() : nullptr;
    return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    MG_ASSERT_RETURN(_innerAction != nullptr, "RepeatForever has no inner action");
    ActionInterval::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_innerAction) _innerAction->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    // Kept in a local so this step keeps using the same action even if a callback sets another
    // inner action.
    ActionInterval* inner = _innerAction;
    if (!inner || !_target) return;
    // Both are held for the step since stepping or restarting may release their last references.
    RefHold hold(this), holdInner(inner);  // a turn may drop their last owners
    inner->step(dt);
    if (inner->isDone() && _target) {
        const float duration = inner->getDuration();
        float over = inner->getElapsed() - duration;
        // Example: duration 1 and elapsed 3.4 give over 2.4, folded to 0.4, so the new turn starts
        // 0.4 in and the whole turns skipped are dropped.
        if (over > duration) over = std::fmod(over, duration);
        // Start the next turn where the time went past the end.
        inner->startWithTarget(_target.get());
        // A zero step first gives the restarted action a step at its start before the carried time
        // is added.
        inner->step(0.0f);
        inner->step(over);
    }
}

}  // namespace mg

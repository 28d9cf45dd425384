/*
 * Plays a finite action backwards by giving its update one minus the time, so time 0 shows the
 * inner action's end and time 1 its start. The inner action is held through setInner, dropped in
 * the destructor, and started and stopped together with this one.
 */
#include "engine/actions/ReverseTime.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

ReverseTime* ReverseTime::create(FiniteTimeAction* action) {
    return initAutoreleased(new ReverseTime(), [&](auto* reverse) { return reverse->initWithAction(action); });
}

ReverseTime::~ReverseTime() { dropInner(_other); }

bool ReverseTime::initWithAction(FiniteTimeAction* action) {
    MG_ASSERT_RETURN(action != nullptr, "action can't be nullptr!", false);
    // _other is null on a first init, so this only refuses the action already held.
    MG_ASSERT_RETURN(action != _other, "action doesn't run in reverse", false);
    if (!nestsInner(action)) return false;
    initWithDuration(action->getDuration());
    setInner(_other, action);
    return true;
}

bool ReverseTime::contains(const Action* action) const {
    return action == this || (_other && _other->contains(action));
}

bool ReverseTime::canRunOn(Node* target) const { return _other && _other->canRunOn(target); }

ReverseTime* ReverseTime::clone() const { return create(_other->clone()); }

ActionInterval* ReverseTime::reverse() const {
    auto* original = dynamic_cast<ActionInterval*>(_other->clone());
    // Reversing a reversal gives a clone of the inner action when that is an interval action,
    // otherwise a new ReverseTime around another clone.
    return original ? original : create(_other->clone());
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _other->startWithTarget(target);
}

void ReverseTime::stop() {
    _other->stop();
    ActionInterval::stop();
}

// Example: time 0.25 runs the inner action at 0.75.
void ReverseTime::update(float time) { _other->update(1 - time); }

}  // namespace mg

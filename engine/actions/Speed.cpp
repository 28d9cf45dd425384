/*
 * Wraps one interval action and scales the time it receives. Speed overrides step rather than
 * update and forwards dt times the speed. isDone asks the inner action, so the inner action's own
 * progress decides when Speed ends. Starting, stopping, cloning and reversing are all forwarded to
 * the inner action.
 */
#include "engine/actions/Speed.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"

namespace mg {

Speed* Speed::create(ActionInterval* action, float speed) {
    return initAutoreleased(new Speed(), [&](auto* result) { return result->initWithAction(action, speed); });
}

Speed::~Speed() { dropInner(_innerAction); }

bool Speed::initWithAction(ActionInterval* action, float speed) {
    MG_ASSERT_RETURN(action != nullptr, "action must not be NULL", false);
    setInnerAction(action);
    _speed = speed;
    // Init succeeds only if setInnerAction stored the action, so an action refused by acceptsInner
    // fails creation.
    return _innerAction == action;
}

bool Speed::contains(const Action* action) const {
    return action == this || (_innerAction && _innerAction->contains(action));
}

bool Speed::canRunOn(Node* target) const {
    MG_ASSERT_RETURN(_innerAction != nullptr, "Speed has no inner action", false);
    return _innerAction->canRunOn(target);
}

void Speed::setInnerAction(ActionInterval* action) {
    // Passing the action already held, or one acceptsInner refuses, leaves the current inner
    // action unchanged.
    if (_innerAction == action || !acceptsInner(action)) return;
    setInner(_innerAction, action);
}

Speed* Speed::clone() const {
    MG_ASSERT_RETURN(_innerAction != nullptr, "Speed has no inner action", nullptr);
    return create(_innerAction->clone(), _speed);
}

Speed* Speed::reverse() const {
    MG_ASSERT_RETURN(_innerAction != nullptr, "Speed has no inner action", nullptr);
    ActionInterval* reversed = _innerAction->reverse();
    return reversed ? create(reversed, _speed) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    MG_ASSERT_RETURN(_innerAction != nullptr, "Speed has no inner action");
    // Only Action's start runs here, because progress and completion come from the inner action
    // through step and isDone.
    Action::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

void Speed::stop() {
    if (_innerAction) _innerAction->stop();
    Action::stop();
}

void Speed::step(float dt) {
    if (!_innerAction) return;
    // Keeps the inner action alive for the duration of its step.
    RefHold hold(_innerAction);
    // For example, a speed of 2 turns a 0.016s frame into 0.032s of inner time.
    _innerAction->step(dt * _speed);
}

// With no inner action, Speed counts as done.
bool Speed::isDone() const { return !_innerAction || _innerAction->isDone(); }

}  // namespace mg

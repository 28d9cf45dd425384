/*
 * Wraps a finite-time action so that it runs on a fixed, retained node instead of the node running
 * the wrapper. Start hands the forced target to the inner action, and update and stop are
 * forwarded to it, so the inner action follows the wrapper's timing.
 */
#include "engine/actions/TargetedAction.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/ReplaceRetained.h"

namespace mg {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    return initAutoreleased(new TargetedAction(), [&](auto* targeted) {
        return targeted->initWithTarget(target, action);
    });
}

TargetedAction::~TargetedAction() {
    MG_SAFE_RELEASE(_forcedTarget);
    dropInner(_action);
}

bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action) {
    MG_ASSERT_RETURN(target != nullptr, "target can't be nullptr!", false);
    MG_ASSERT_RETURN(action != nullptr, "action can't be nullptr!", false);
    if (!nestsInner(action)) return false;
    // The duration is copied from the inner action so both intervals end together.
    initWithDuration(action->getDuration());
    setForcedTarget(target);
    setInner(_action, action);
    return true;
}

void TargetedAction::setForcedTarget(Node* forcedTarget) {
    replaceRetained(_forcedTarget, forcedTarget);
}

bool TargetedAction::contains(const Action* action) const {
    return action == this || (_action && _action->contains(action));
}

bool TargetedAction::canRunOn(Node* target) const {
    MG_ASSERT_RETURN(_forcedTarget != nullptr, "TargetedAction has no target", false);
    // The inner action is checked against the forced target, the node it actually starts on, not
    // against the target given here.
    return Action::canRunOn(target) && _action && _action->canRunOn(_forcedTarget);
}

TargetedAction* TargetedAction::clone() const { return create(_forcedTarget, _action->clone()); }

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* reversed = _action->reverse();
    // An inner action that can't be reversed makes this return nullptr instead of a wrapper.
    return reversed ? create(_forcedTarget, reversed) : nullptr;
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    MG_ASSERT_RETURN(_forcedTarget != nullptr, "TargetedAction has no target");
    _action->startWithTarget(_forcedTarget);
}

void TargetedAction::stop() {
    _action->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float time) {
    if (_action->getTarget()) _action->update(time);
}

}  // namespace mg

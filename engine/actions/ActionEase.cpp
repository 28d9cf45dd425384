/*
 * An ease holds one retained inner interval action and takes its duration once, at init. Start,
 * stop and update pass straight to the inner action; subclasses reshape the time before calling
 * update.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Macros.h"

namespace mg {

ActionEase::~ActionEase() { dropInner(_inner); }

bool ActionEase::initWithAction(ActionInterval* action) {
    MG_ASSERT_RETURN(action != nullptr, "action couldn't be nullptr!", false);
    if (!nestsInner(action)) return false;
    // Later changes to the inner action's duration do not reach the ease.
    initWithDuration(action->getDuration());
    setInner(_inner, action);
    return true;
}

bool ActionEase::contains(const Action* action) const {
    // The check recurses through nested eases down to the innermost action.
    return action == this || (_inner && _inner->contains(action));
}

// An ease with no inner action runs on nothing.
bool ActionEase::canRunOn(Node* target) const { return _inner && _inner->canRunOn(target); }

ActionInterval* ActionEase::innerClone() const { return _inner->clone(); }

ActionInterval* ActionEase::innerReverse() const { return _inner->reverse(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action stops first, while the ease still has its target.
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float time) { _inner->update(time); }

}  // namespace mg

/*
 * Holds the default action behaviour. Start stores the target in both weak pointers, stop clears
 * only the working target, and step and update do nothing. The nesting checks keep each action's
 * _nesting above that of its inner actions, so chains of held actions stay within kMaxNesting.
 */
#include "engine/2d/nodes/Action.h"

#include <cstdio>

#include "engine/2d/nodes/Node.h"
#include "engine/base/Macros.h"

namespace mg {

std::string Action::description() const {
    char text[48];
    std::snprintf(text, sizeof text, "<Action | Tag = %d>", _tag);
    return text;
}

void Action::startWithTarget(Node* target) {
    _originalTarget = _target = target;
}

void Action::stop() { _target = nullptr; }

Node* Action::getTarget() const { return _target.get(); }

void Action::setTarget(Node* target) { _target = target; }

Node* Action::getOriginalTarget() const { return _originalTarget.get(); }

void Action::setOriginalTarget(Node* target) { _originalTarget = target; }

bool Action::canRunOn(Node* target) const {
    MG_ASSERT_RETURN(target != nullptr, "target can't be nullptr!", false);
    return true;
}

bool Action::acceptsInner(const Action* inner) const {
    MG_ASSERT_RETURN(!inner || !inner->contains(this), "an action can't contain itself", false);
    return nestsInner(inner);
}

bool Action::nestsInner(const Action* inner) const {
    if (!inner) return true;
    MG_ASSERT_RETURN(inner->_nesting < kMaxNesting, "an action can't nest more than 10000 levels deep", false);
    // Example: an action with _nesting 3 that is held by another accepts inner actions of level 1
    // or 2 only. holdAction would otherwise lift it to 4 while its holder was computed against 3.
    MG_ASSERT_RETURN(_holders == 0 || inner->_nesting < _nesting,
                     "an action inside another can't take an inner action nested deeper", false);
    return true;
}

void Action::holdAction(Action* inner) {
    ++inner->_holders;
    if (inner->_nesting >= _nesting) _nesting = inner->_nesting + 1;
}

void Action::step(float) {}

void Action::update(float) {}

}  // namespace mg

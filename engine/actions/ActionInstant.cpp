/*
 * Any step or update finishes an instant action; start clears the flag, so a reused instance runs
 * again.
 */
#include "engine/actions/ActionInstant.h"

namespace mg {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    // Full progress whatever dt is.
    update(1.0f);
}

void ActionInstant::update(float) { _done = true; }

}  // namespace mg

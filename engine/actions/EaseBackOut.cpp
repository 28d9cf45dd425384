/*
 * Feeds the wrapped interval action the back-ease-out value of the time. Its reverse is an
 * EaseBackIn around the reversed inner action, or null when the inner action gives no reverse.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/EaseBackIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return make<EaseBackOut>(action); }

EaseBackOut* EaseBackOut::clone() const { return create(innerClone()); }

ActionEase* EaseBackOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    return reversed ? EaseBackIn::create(reversed) : nullptr;
}

void EaseBackOut::update(float time) { _inner->update(tweenfunc::backEaseOut(time)); }

}  // namespace mg

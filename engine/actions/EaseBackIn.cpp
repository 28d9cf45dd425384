/*
 * Feeds the wrapped interval action the back-ease-in value of the time. Its reverse is an
 * EaseBackOut around the reversed inner action, or null when the inner action gives no reverse.
 */
#include "engine/actions/EaseBackIn.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseBackIn* EaseBackIn::create(ActionInterval* action) { return make<EaseBackIn>(action); }

EaseBackIn* EaseBackIn::clone() const { return create(innerClone()); }

ActionEase* EaseBackIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    return reversed ? EaseBackOut::create(reversed) : nullptr;
}

void EaseBackIn::update(float time) { _inner->update(tweenfunc::backEaseIn(time)); }

}  // namespace mg

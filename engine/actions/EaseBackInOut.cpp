/*
 * Feeds the wrapped interval action the back-ease-in-out value of the time. Its reverse is another
 * EaseBackInOut around the reversed inner action, or null when there is none.
 */
#include "engine/actions/EaseBackInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) { return make<EaseBackInOut>(action); }

EaseBackInOut* EaseBackInOut::clone() const { return create(innerClone()); }

EaseBackInOut* EaseBackInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    return reversed ? EaseBackInOut::create(reversed) : nullptr;
}

void EaseBackInOut::update(float time) { _inner->update(tweenfunc::backEaseInOut(time)); }

}  // namespace mg

/*
 * Feeds the inner action its time remapped by tweenfunc::expoEaseInOut; reverse keeps this same
 * class and reverses only the inner action.
 */
#include "engine/actions/EaseExponentialInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) { return make<EaseExponentialInOut>(action); }

EaseExponentialInOut* EaseExponentialInOut::clone() const { return create(innerClone()); }

EaseExponentialInOut* EaseExponentialInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null when the inner action has no reverse.
    return reversed ? EaseExponentialInOut::create(reversed) : nullptr;
}

void EaseExponentialInOut::update(float time) { _inner->update(tweenfunc::expoEaseInOut(time)); }

}  // namespace mg

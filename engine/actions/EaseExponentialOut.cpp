/*
 * Feeds the inner action its time remapped by tweenfunc::expoEaseOut; clone rewraps a copied inner
 * action, and reverse pairs the reversed inner action with the exponential-in ease.
 */
#include "engine/actions/EaseExponentialOut.h"

#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) { return make<EaseExponentialOut>(action); }

EaseExponentialOut* EaseExponentialOut::clone() const { return create(innerClone()); }

ActionEase* EaseExponentialOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null when the inner action has no reverse.
    return reversed ? EaseExponentialIn::create(reversed) : nullptr;
}

void EaseExponentialOut::update(float time) { _inner->update(tweenfunc::expoEaseOut(time)); }

}  // namespace mg

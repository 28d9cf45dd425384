/*
 * Feeds the inner action its time remapped by tweenfunc::expoEaseIn; clone rewraps a copied inner
 * action, and reverse pairs the reversed inner action with the exponential-out ease.
 */
#include "engine/actions/EaseExponentialIn.h"

#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) { return make<EaseExponentialIn>(action); }

EaseExponentialIn* EaseExponentialIn::clone() const { return create(innerClone()); }

ActionEase* EaseExponentialIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null when the inner action has no reverse.
    return reversed ? EaseExponentialOut::create(reversed) : nullptr;
}

void EaseExponentialIn::update(float time) { _inner->update(tweenfunc::expoEaseIn(time)); }

}  // namespace mg

/*
 * Feeds the inner action its time remapped by tweenfunc::quintEaseInOut; clone rewraps a copied
 * inner action, and reverse keeps this class around the reversed inner action.
 */
#include "engine/actions/EaseQuinticActionInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseQuinticActionInOut* EaseQuinticActionInOut::create(ActionInterval* action) { return make<EaseQuinticActionInOut>(action); }

EaseQuinticActionInOut* EaseQuinticActionInOut::clone() const { return create(innerClone()); }

EaseQuinticActionInOut* EaseQuinticActionInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building no ease, when the inner action cannot be reversed.
    return reversed ? EaseQuinticActionInOut::create(reversed) : nullptr;
}

void EaseQuinticActionInOut::update(float time) { _inner->update(tweenfunc::quintEaseInOut(time)); }

}  // namespace mg

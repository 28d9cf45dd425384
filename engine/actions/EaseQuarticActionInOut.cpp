/*
 * Feeds the inner action its time remapped by tweenfunc::quartEaseInOut; clone rewraps a copied
 * inner action, and reverse keeps this class around the reversed inner action.
 */
#include "engine/actions/EaseQuarticActionInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseQuarticActionInOut* EaseQuarticActionInOut::create(ActionInterval* action) { return make<EaseQuarticActionInOut>(action); }

EaseQuarticActionInOut* EaseQuarticActionInOut::clone() const { return create(innerClone()); }

EaseQuarticActionInOut* EaseQuarticActionInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building no ease, when the inner action cannot be reversed.
    return reversed ? EaseQuarticActionInOut::create(reversed) : nullptr;
}

void EaseQuarticActionInOut::update(float time) { _inner->update(tweenfunc::quartEaseInOut(time)); }

}  // namespace mg

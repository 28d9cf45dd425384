/*
 * Feeds the inner action its time remapped by tweenfunc::quadraticInOut; clone rewraps a copied
 * inner action, and reverse keeps this class around the reversed inner action.
 */
#include "engine/actions/EaseQuadraticActionInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseQuadraticActionInOut* EaseQuadraticActionInOut::create(ActionInterval* action) { return make<EaseQuadraticActionInOut>(action); }

EaseQuadraticActionInOut* EaseQuadraticActionInOut::clone() const { return create(innerClone()); }

EaseQuadraticActionInOut* EaseQuadraticActionInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building no ease, when the inner action cannot be reversed.
    return reversed ? EaseQuadraticActionInOut::create(reversed) : nullptr;
}

void EaseQuadraticActionInOut::update(float time) { _inner->update(tweenfunc::quadraticInOut(time)); }

}  // namespace mg

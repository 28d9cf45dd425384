/*
 * Feeds the inner action its time remapped by tweenfunc::quadraticOut; clone rewraps a copied
 * inner action, and reverse hands the reversed inner action to the quadratic-in ease.
 */
#include "engine/actions/EaseQuadraticActionOut.h"

#include "engine/actions/EaseQuadraticActionIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseQuadraticActionOut* EaseQuadraticActionOut::create(ActionInterval* action) { return make<EaseQuadraticActionOut>(action); }

EaseQuadraticActionOut* EaseQuadraticActionOut::clone() const { return create(innerClone()); }

ActionEase* EaseQuadraticActionOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building no ease, when the inner action cannot be reversed.
    return reversed ? EaseQuadraticActionIn::create(reversed) : nullptr;
}

void EaseQuadraticActionOut::update(float time) { _inner->update(tweenfunc::quadraticOut(time)); }

}  // namespace mg

/*
 * Feeds the inner action its time remapped by tweenfunc::quadraticIn; clone rewraps a copied inner
 * action, and reverse hands the reversed inner action to the quadratic-out ease.
 */
#include "engine/actions/EaseQuadraticActionIn.h"

#include "engine/actions/EaseQuadraticActionOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseQuadraticActionIn* EaseQuadraticActionIn::create(ActionInterval* action) { return make<EaseQuadraticActionIn>(action); }

EaseQuadraticActionIn* EaseQuadraticActionIn::clone() const { return create(innerClone()); }

ActionEase* EaseQuadraticActionIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building no ease, when the inner action cannot be reversed.
    return reversed ? EaseQuadraticActionOut::create(reversed) : nullptr;
}

void EaseQuadraticActionIn::update(float time) { _inner->update(tweenfunc::quadraticIn(time)); }

}  // namespace mg

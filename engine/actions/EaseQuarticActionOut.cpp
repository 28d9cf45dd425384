/*
 * Feeds the inner action its time remapped by tweenfunc::quartEaseOut; clone rewraps a copied
 * inner action, and reverse hands the reversed inner action to the quartic-in ease.
 */
#include "engine/actions/EaseQuarticActionOut.h"

#include "engine/actions/EaseQuarticActionIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseQuarticActionOut* EaseQuarticActionOut::create(ActionInterval* action) { return make<EaseQuarticActionOut>(action); }

EaseQuarticActionOut* EaseQuarticActionOut::clone() const { return create(innerClone()); }

ActionEase* EaseQuarticActionOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building no ease, when the inner action cannot be reversed.
    return reversed ? EaseQuarticActionIn::create(reversed) : nullptr;
}

void EaseQuarticActionOut::update(float time) { _inner->update(tweenfunc::quartEaseOut(time)); }

}  // namespace mg

/*
 * Feeds the inner action its time remapped by tweenfunc::quartEaseIn; clone rewraps a copied inner
 * action, and reverse hands the reversed inner action to the quartic-out ease.
 */
#include "engine/actions/EaseQuarticActionIn.h"

#include "engine/actions/EaseQuarticActionOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseQuarticActionIn* EaseQuarticActionIn::create(ActionInterval* action) { return make<EaseQuarticActionIn>(action); }

EaseQuarticActionIn* EaseQuarticActionIn::clone() const { return create(innerClone()); }

ActionEase* EaseQuarticActionIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building no ease, when the inner action cannot be reversed.
    return reversed ? EaseQuarticActionOut::create(reversed) : nullptr;
}

void EaseQuarticActionIn::update(float time) { _inner->update(tweenfunc::quartEaseIn(time)); }

}  // namespace mg

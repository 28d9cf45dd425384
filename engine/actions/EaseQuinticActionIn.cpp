/*
 * Feeds the inner action its time remapped by tweenfunc::quintEaseIn; clone rewraps a copied inner
 * action, and reverse hands the reversed inner action to the quintic-out ease.
 */
#include "engine/actions/EaseQuinticActionIn.h"

#include "engine/actions/EaseQuinticActionOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseQuinticActionIn* EaseQuinticActionIn::create(ActionInterval* action) { return make<EaseQuinticActionIn>(action); }

EaseQuinticActionIn* EaseQuinticActionIn::clone() const { return create(innerClone()); }

ActionEase* EaseQuinticActionIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building no ease, when the inner action cannot be reversed.
    return reversed ? EaseQuinticActionOut::create(reversed) : nullptr;
}

void EaseQuinticActionIn::update(float time) { _inner->update(tweenfunc::quintEaseIn(time)); }

}  // namespace mg

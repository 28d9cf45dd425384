/*
 * Feeds the inner action its time remapped by tweenfunc::quintEaseOut; clone rewraps a copied
 * inner action, and reverse hands the reversed inner action to the quintic-in ease.
 */
#include "engine/actions/EaseQuinticActionOut.h"

#include "engine/actions/EaseQuinticActionIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseQuinticActionOut* EaseQuinticActionOut::create(ActionInterval* action) { return make<EaseQuinticActionOut>(action); }

EaseQuinticActionOut* EaseQuinticActionOut::clone() const { return create(innerClone()); }

ActionEase* EaseQuinticActionOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building no ease, when the inner action cannot be reversed.
    return reversed ? EaseQuinticActionIn::create(reversed) : nullptr;
}

void EaseQuinticActionOut::update(float time) { _inner->update(tweenfunc::quintEaseOut(time)); }

}  // namespace mg

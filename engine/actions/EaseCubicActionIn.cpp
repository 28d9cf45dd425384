/*
 * Drives the wrapped interval action through tweenfunc::cubicEaseIn instead of linear time; clone
 * rewraps a copy of the inner action, and reverse swaps to the cubic-out ease.
 */
#include "engine/actions/EaseCubicActionIn.h"

#include "engine/actions/EaseCubicActionOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseCubicActionIn* EaseCubicActionIn::create(ActionInterval* action) { return make<EaseCubicActionIn>(action); }

EaseCubicActionIn* EaseCubicActionIn::clone() const { return create(innerClone()); }

ActionEase* EaseCubicActionIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null without building an ease when the inner action yields no reverse.
    return reversed ? EaseCubicActionOut::create(reversed) : nullptr;
}

void EaseCubicActionIn::update(float time) { _inner->update(tweenfunc::cubicEaseIn(time)); }

}  // namespace mg

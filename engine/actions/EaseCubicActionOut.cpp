/*
 * Drives the wrapped action through tweenfunc::cubicEaseOut; clone rewraps a copy of the inner
 * action, and reverse hands the reversed inner action to the cubic-in ease.
 */
#include "engine/actions/EaseCubicActionOut.h"

#include "engine/actions/EaseCubicActionIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseCubicActionOut* EaseCubicActionOut::create(ActionInterval* action) { return make<EaseCubicActionOut>(action); }

EaseCubicActionOut* EaseCubicActionOut::clone() const { return create(innerClone()); }

ActionEase* EaseCubicActionOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null without building an ease when the inner action yields no reverse.
    return reversed ? EaseCubicActionIn::create(reversed) : nullptr;
}

void EaseCubicActionOut::update(float time) { _inner->update(tweenfunc::cubicEaseOut(time)); }

}  // namespace mg

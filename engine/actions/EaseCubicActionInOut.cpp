/*
 * Feeds the inner action its time remapped by tweenfunc::cubicEaseInOut; reverse keeps this same
 * ease class and only reverses the inner action.
 */
#include "engine/actions/EaseCubicActionInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseCubicActionInOut* EaseCubicActionInOut::create(ActionInterval* action) { return make<EaseCubicActionInOut>(action); }

EaseCubicActionInOut* EaseCubicActionInOut::clone() const { return create(innerClone()); }

EaseCubicActionInOut* EaseCubicActionInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null, building nothing, when the inner action has no reverse.
    return reversed ? EaseCubicActionInOut::create(reversed) : nullptr;
}

void EaseCubicActionInOut::update(float time) { _inner->update(tweenfunc::cubicEaseInOut(time)); }

}  // namespace mg

/*
 * Feeds the inner action its time remapped by tweenfunc::sineEaseInOut; reverse keeps this class
 * and reverses only the inner action.
 */
#include "engine/actions/EaseSineInOut.h"

#include "engine/actions/TweenFunction.h"

namespace mg {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return make<EaseSineInOut>(action); }

EaseSineInOut* EaseSineInOut::clone() const { return create(innerClone()); }

EaseSineInOut* EaseSineInOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null when the inner action cannot be reversed.
    return reversed ? EaseSineInOut::create(reversed) : nullptr;
}

void EaseSineInOut::update(float time) { _inner->update(tweenfunc::sineEaseInOut(time)); }

}  // namespace mg

/*
 * Feeds the inner action its time remapped by tweenfunc::sineEaseOut; reverse hands the reversed
 * inner action to the sine-in ease.
 */
#include "engine/actions/EaseSineOut.h"

#include "engine/actions/EaseSineIn.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return make<EaseSineOut>(action); }

EaseSineOut* EaseSineOut::clone() const { return create(innerClone()); }

ActionEase* EaseSineOut::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null when the inner action cannot be reversed, so callers must check the result.
    return reversed ? EaseSineIn::create(reversed) : nullptr;
}

void EaseSineOut::update(float time) { _inner->update(tweenfunc::sineEaseOut(time)); }

}  // namespace mg

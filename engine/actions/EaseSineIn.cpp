/*
 * Feeds the inner action its time remapped by tweenfunc::sineEaseIn; reverse hands the reversed
 * inner action to the sine-out ease.
 */
#include "engine/actions/EaseSineIn.h"

#include "engine/actions/EaseSineOut.h"
#include "engine/actions/TweenFunction.h"

namespace mg {

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return make<EaseSineIn>(action); }

EaseSineIn* EaseSineIn::clone() const { return create(innerClone()); }

ActionEase* EaseSineIn::reverse() const {
    ActionInterval* reversed = innerReverse();
    // Returns null when the inner action cannot be reversed.
    return reversed ? EaseSineOut::create(reversed) : nullptr;
}

void EaseSineIn::update(float time) { _inner->update(tweenfunc::sineEaseIn(time)); }

}  // namespace mg

/*
 * Stores the rate only after the base ease setup succeeds; otherwise it returns false.
 */
#include "engine/actions/EaseRateAction.h"

namespace mg {

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    if (!ActionEase::initWithAction(action)) return false;
    _rate = rate;
    return true;
}

}  // namespace mg

/*
 * Stores the period only after the base ease setup succeeds.
 */
#include "engine/actions/EaseElastic.h"

namespace mg {

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    if (!ActionEase::initWithAction(action)) return false;
    _period = period;
    return true;
}

}  // namespace mg

/*
 * Removes its target from its parent in one instant step, cleaning it up when the flag is set;
 * clone and reverse both make another RemoveSelf with the same flag.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

RemoveSelf* RemoveSelf::create(bool isNeedCleanUp) {
    return initAutoreleased(new RemoveSelf(), [&](auto* action) { return action->init(isNeedCleanUp); });
}

bool RemoveSelf::init(bool isNeedCleanUp) {
    _isNeedCleanUp = isNeedCleanUp;
    return true;
}

void RemoveSelf::update(float time) {
    ActionInstant::update(time);
    // A null target is skipped; the flag goes straight to removeFromParentAndCleanup.
    if (_target) _target->removeFromParentAndCleanup(_isNeedCleanUp);
}

RemoveSelf* RemoveSelf::clone() const { return create(_isNeedCleanUp); }

RemoveSelf* RemoveSelf::reverse() const { return create(_isNeedCleanUp); }

}  // namespace mg

/*
 * A JumpBy whose offset is found at start as the end position minus the target's position, so the
 * jump ends at a fixed place.
 */
#include "engine/actions/JumpTo.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return initAutoreleased(new JumpTo(), [&](auto* jump) {
        return jump->initWithDuration(duration, position, height, jumps);
    });
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    if (!JumpBy::initWithDuration(duration, position, height, jumps)) return false;
    _endPosition = position;
    return true;
}

// Clones from the end position, because the offset is worked out again at each start.
JumpTo* JumpTo::clone() const { return create(_duration, _endPosition, _height, _jumps); }

JumpTo* JumpTo::reverse() const {
    // There is no reverse: the assertion fires and null is returned.
    MG_ASSERT(false, "JumpTo doesn't support the 'reverse' method");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    if (!target) return;
    _delta = _endPosition - _startPosition;
}

}  // namespace mg

/*
 * Moves a node to a fixed position by reusing MoveBy: at start the offset becomes the end position
 * minus the node's position then, and MoveBy's update carries the node there.
 */
#include "engine/actions/MoveTo.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return initAutoreleased(new MoveTo(), [&](auto* move) { return move->initWithDuration(duration, position); });
}

MoveTo* MoveTo::create(float duration, const Vec3& position) {
    return initAutoreleased(new MoveTo(), [&](auto* move) { return move->initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    initWithDuration(duration, Vec3(position.x, position.y, 0));
    _is3D = false;
    return true;
}

bool MoveTo::initWithDuration(float duration, const Vec3& position) {
    ActionInterval::initWithDuration(duration);
    _endPosition = position;
    _is3D = true;
    return true;
}

MoveTo* MoveTo::clone() const {
    return _is3D ? create(_duration, _endPosition) : create(_duration, Vec2(_endPosition.x, _endPosition.y));
}

MoveTo* MoveTo::reverse() const {
    // No start position exists before running, so reverse asserts and returns nullptr.
    MG_ASSERT(false, "MoveTo doesn't support the 'reverse' method");
    return nullptr;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // MoveBy's start has already run; this sets the offset its update uses. Example: end (100,50)
    // from (20,10) gives offset (80,40).
    if (!target) return;
    _positionDelta = _endPosition - target->getPosition3D();
}

}  // namespace mg

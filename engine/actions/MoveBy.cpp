/*
 * Moves a node by a fixed offset over the duration while keeping position changes other code makes
 * meanwhile. startWithTarget records the start and the last written position; each update first
 * adds to the start whatever moved the node since the last update, then writes start plus offset
 * times time and remembers it.
 */
#include "engine/actions/MoveBy.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

MoveBy* MoveBy::create(float duration, const Vec2& deltaPosition) {
    return initAutoreleased(new MoveBy(), [&](auto* move) { return move->initWithDuration(duration, deltaPosition); });
}

MoveBy* MoveBy::create(float duration, const Vec3& deltaPosition) {
    return initAutoreleased(new MoveBy(), [&](auto* move) { return move->initWithDuration(duration, deltaPosition); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& deltaPosition) {
    // Delegates to the 3D overload with z 0, then clears _is3D, which that call set, so clone and
    // reverse keep making 2D moves.
    initWithDuration(duration, Vec3(deltaPosition.x, deltaPosition.y, 0));
    _is3D = false;
    return true;
}

bool MoveBy::initWithDuration(float duration, const Vec3& deltaPosition) {
    ActionInterval::initWithDuration(duration);
    _positionDelta = deltaPosition;
    _is3D = true;
    return true;
}

MoveBy* MoveBy::clone() const {
    return _is3D ? create(_duration, _positionDelta) : create(_duration, Vec2(_positionDelta.x, _positionDelta.y));
}

MoveBy* MoveBy::reverse() const {
    return _is3D ? create(_duration, -_positionDelta) : create(_duration, Vec2(-_positionDelta.x, -_positionDelta.y));
}

void MoveBy::startWithTarget(Node* target) {
    if (!startOn(target)) return;
    _previousPosition = _startPosition = target->getPosition3D();
}

void MoveBy::update(float time) {
    if (!_target) return;
    // Example: start (0,0,0), offset (100,0,0); update(0.5) writes (50,0,0); if another action
    // then puts the node at (60,0,0), update(1) makes the start (10,0,0) and writes (110,0,0).
    _startPosition += _target->getPosition3D() - _previousPosition;
    const Vec3 position = _startPosition + _positionDelta * time;
    _target->setPosition3D(position);
    _previousPosition = position;
}

}  // namespace mg

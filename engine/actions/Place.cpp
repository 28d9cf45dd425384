/*
 * Puts the target at a stored 2D position in one instant step; clone and reverse both make a new
 * Place at the same position.
 */
#include "engine/actions/Place.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

Place* Place::create(const Vec2& position) {
    return initAutoreleased(new Place(), [&](auto* place) { return place->initWithPosition(position); });
}

bool Place::initWithPosition(const Vec2& position) {
    _position = position;
    return true;
}

void Place::update(float time) {
    // The base update runs first; the position is written only when a target is attached.
    ActionInstant::update(time);
    if (_target) _target->setPosition(_position);
}

Place* Place::clone() const { return create(_position); }

Place* Place::reverse() const { return create(_position); }

}  // namespace mg

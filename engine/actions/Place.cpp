#include "engine/actions/Place.h"

#include "engine/2d/Node.h"

namespace mg {

Place* Place::create(const Vec2& position) {
    auto* place = new Place();
    place->autorelease();  // released also when init raises a script error
    return place->initWithPosition(position) ? place : nullptr;
}

bool Place::initWithPosition(const Vec2& position) {
    _position = position;
    return true;
}

void Place::update(float time) {
    ActionInstant::update(time);
    if (_target) _target->setPosition(_position);
}

Place* Place::clone() const { return create(_position); }

Place* Place::reverse() const { return create(_position); }

}  // namespace mg

/*
 * Keeps the cursor history of a mouse event and hands out its points converted through the
 * Director's convertToGL.
 */
#include "engine/base/EventMouse.h"

#include "engine/base/Director.h"

namespace mg {

void EventMouse::setCursorPosition(float x, float y) {
    _prevPoint = _point;
    _point.set(x, y);
    // The first position set becomes the start and previous point too, so previous equals current
    // after that call.
    if (!_startPointCaptured) {
        _startPoint = _point;
        _prevPoint = _point;
        _startPointCaptured = true;
    }
}

Vec2 EventMouse::getLocation() const { return Director::getInstance()->convertToGL(_point); }
Vec2 EventMouse::getPreviousLocation() const { return Director::getInstance()->convertToGL(_prevPoint); }
Vec2 EventMouse::getStartLocation() const { return Director::getInstance()->convertToGL(_startPoint); }

}  // namespace mg

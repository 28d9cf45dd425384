/*
 * Records points in view coordinates and converts them to GL coordinates through the director on
 * every read.
 */
#include "engine/runtime/PointTrail.h"

#include "engine/runtime/Director.h"

namespace mg {

void PointTrail::moveTo(float x, float y) {
    _prevPoint = _point;
    _point.set(x, y);
    // On the first move the start, previous and current points are equal. For example, moveTo(10,
    // 20) first gives getDelta() == (0, 0).
    if (!_startPointCaptured) {
        _startPoint = _point;
        _prevPoint = _point;
        _startPointCaptured = true;
    }
}

Vec2 PointTrail::getLocation() const { return Director::getInstance()->convertToGL(_point); }
Vec2 PointTrail::getPreviousLocation() const { return Director::getInstance()->convertToGL(_prevPoint); }
Vec2 PointTrail::getStartLocation() const { return Director::getInstance()->convertToGL(_startPoint); }

}  // namespace mg

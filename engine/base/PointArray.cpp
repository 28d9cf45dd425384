#include "engine/base/PointArray.h"

#include <algorithm>

#include "engine/base/AutoreleasedIf.h"
#include "engine/base/Macros.h"

namespace mg {

PointArray* PointArray::create(ssize_t capacity) {
    auto* points = new PointArray();
    if (capacity > 0) points->_controlPoints.reserve(static_cast<size_t>(capacity));
    return autoreleasedIf(points, true);
}

void PointArray::insertControlPoint(const Vec2& point, ssize_t index) {
    index = std::min(std::max<ssize_t>(index, 0), count());
    _controlPoints.insert(_controlPoints.begin() + index, point);
}

void PointArray::replaceControlPoint(const Vec2& point, ssize_t index) {
    MG_ASSERT_RETURN(index >= 0 && index < count(), "Invalid index!");
    _controlPoints[static_cast<size_t>(index)] = point;
}

void PointArray::removeControlPointAtIndex(ssize_t index) {
    MG_ASSERT_RETURN(index >= 0 && index < count(), "Invalid index!");
    _controlPoints.erase(_controlPoints.begin() + index);
}

Vec2 PointArray::getControlPointAtIndex(ssize_t index) const {
    if (_controlPoints.empty()) return Vec2::ZERO;
    index = std::min(count() - 1, std::max<ssize_t>(index, 0));
    return _controlPoints[static_cast<size_t>(index)];
}

PointArray* PointArray::reverse() const {
    PointArray* reversed = clone();
    reversed->reverseInline();
    return reversed;
}

void PointArray::reverseInline() { std::reverse(_controlPoints.begin(), _controlPoints.end()); }

PointArray* PointArray::clone() const {
    PointArray* copy = create(count());
    copy->_controlPoints = _controlPoints;
    return copy;
}

}  // namespace mg

/*
 * A CardinalSplineTo with its tension fixed at 0.5. clone copies the control points, and reverse
 * uses the point list's own reverse. Both give null when there are no points.
 */
#include "engine/actions/CatmullRomTo.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/PointArray.h"

namespace mg {

CatmullRomTo* CatmullRomTo::create(float duration, PointArray* points) {
    return initAutoreleased(new CatmullRomTo(), [&](auto* spline) {
        return spline->initWithDuration(duration, points);
    });
}

bool CatmullRomTo::initWithDuration(float duration, PointArray* points) {
    return CardinalSplineTo::initWithDuration(duration, points, 0.5f);
}

CatmullRomTo* CatmullRomTo::clone() const { return _points ? create(_duration, _points->clone()) : nullptr; }

CatmullRomTo* CatmullRomTo::reverse() const { return _points ? create(_duration, _points->reverse()) : nullptr; }

}  // namespace mg

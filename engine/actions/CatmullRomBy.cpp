/*
 * A CardinalSplineBy with its tension fixed at 0.5. clone copies the control points, and reverse
 * uses the points taken relative to the end. Both give null when there are no points.
 */
#include "engine/actions/CatmullRomBy.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/PointArray.h"

namespace mg {

CatmullRomBy* CatmullRomBy::create(float duration, PointArray* points) {
    return initAutoreleased(new CatmullRomBy(), [&](auto* spline) {
        return spline->initWithDuration(duration, points);
    });
}

bool CatmullRomBy::initWithDuration(float duration, PointArray* points) {
    return CardinalSplineTo::initWithDuration(duration, points, 0.5f);
}

CatmullRomBy* CatmullRomBy::clone() const { return _points ? create(_duration, _points->clone()) : nullptr; }

CatmullRomBy* CatmullRomBy::reverse() const { return _points ? create(_duration, reversedPoints()) : nullptr; }

}  // namespace mg

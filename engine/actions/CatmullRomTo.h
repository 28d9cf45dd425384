#pragma once
#include "engine/actions/CardinalSplineTo.h"

namespace mg {

// A cardinal spline of tension 0.5 through the control points.
class CatmullRomTo : public CardinalSplineTo {
public:
    static CatmullRomTo* create(float duration, PointArray* points);

    CatmullRomTo* clone() const override;
    CatmullRomTo* reverse() const override;

    CatmullRomTo() = default;
    bool initWithDuration(float duration, PointArray* points);
};

}  // namespace mg

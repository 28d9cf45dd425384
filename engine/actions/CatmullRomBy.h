#pragma once
#include "engine/actions/CardinalSplineBy.h"

namespace mg {

// A cardinal spline of tension 0.5 relative to the target's start.
class CatmullRomBy : public CardinalSplineBy {
public:
    static CatmullRomBy* create(float duration, PointArray* points);

    CatmullRomBy* clone() const override;
    CatmullRomBy* reverse() const override;

    CatmullRomBy() = default;
    bool initWithDuration(float duration, PointArray* points);
};

}  // namespace mg

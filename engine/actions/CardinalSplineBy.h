#pragma once
#include "engine/actions/CardinalSplineTo.h"

namespace mg {

// A cardinal spline relative to the target's start position.
class CardinalSplineBy : public CardinalSplineTo {
public:
    static CardinalSplineBy* create(float duration, PointArray* points, float tension);

    void updatePosition(const Vec2& newPos) override;
    CardinalSplineBy* clone() const override;
    CardinalSplineBy* reverse() const override;
    void startWithTarget(Node* target) override;

    CardinalSplineBy() = default;

protected:
    // The control points of the way back, relative to the end.
    PointArray* reversedPoints() const;

    Vec2 _startPosition;
};

}  // namespace mg

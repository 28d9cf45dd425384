#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace mg {
class PointArray;

// Moves the target along a cardinal spline through the control points.
// Moves of other actions made meanwhile are kept.
class CardinalSplineTo : public ActionInterval {
public:
    static CardinalSplineTo* create(float duration, PointArray* points, float tension);

    PointArray* getPoints() const { return _points; }
    // Retains the new points and releases the old ones.
    void setPoints(PointArray* points);
    // Puts the target at a point of the curve.
    virtual void updatePosition(const Vec2& newPos);

    CardinalSplineTo* clone() const override;
    CardinalSplineTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    CardinalSplineTo() = default;
    ~CardinalSplineTo() override;
    // Needs at least one control point.
    bool initWithDuration(float duration, PointArray* points, float tension);

protected:
    // The time from one control point to the next, from the points' count.
    void measureSegments();

    PointArray* _points = nullptr;  // retained
    float _deltaT = 1.0f;
    float _tension = 0.0f;
    Vec2 _previousPosition;
    Vec2 _accumulatedDiff;
};

}  // namespace mg

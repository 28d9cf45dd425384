#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace mg {

// A cubic Bezier curve from the start: two control points and the end.
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// Moves the target along a cubic Bezier curve relative to its start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);

    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    BezierBy() = default;
    bool initWithDuration(float duration, const BezierConfig& config);

protected:
    BezierConfig _config;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

}  // namespace mg

#pragma once
#include "engine/actions/BezierBy.h"

namespace mg {

// Moves the target along a cubic Bezier curve given in absolute positions.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    BezierTo* clone() const override;
    BezierTo* reverse() const override;
    void startWithTarget(Node* target) override;

    BezierTo() = default;
    bool initWithDuration(float duration, const BezierConfig& config);

protected:
    BezierConfig _toConfig;
};

}  // namespace mg

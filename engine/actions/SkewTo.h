#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Skews the target to the given x and y skew angles (degrees).
class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float sx, float sy);

    SkewTo* clone() const override;
    SkewTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    SkewTo() = default;
    bool initWithDuration(float duration, float sx, float sy);

protected:
    float _skewX = 0.0f;
    float _skewY = 0.0f;
    float _startSkewX = 0.0f;
    float _startSkewY = 0.0f;
    float _endSkewX = 0.0f;
    float _endSkewY = 0.0f;
    float _deltaX = 0.0f;
    float _deltaY = 0.0f;
};

}  // namespace mg

#pragma once
#include "engine/actions/SkewTo.h"

namespace mg {

// Skews the target by the given x and y angles (degrees).
class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaSkewX, float deltaSkewY);

    SkewBy* clone() const override;
    SkewBy* reverse() const override;
    void startWithTarget(Node* target) override;

    SkewBy() = default;
    bool initWithDuration(float duration, float deltaSkewX, float deltaSkewY);
};

}  // namespace mg

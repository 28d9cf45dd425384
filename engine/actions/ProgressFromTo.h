#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Moves a progress timer's percentage from one value to another.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    ProgressFromTo() = default;
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);

protected:
    float _to = 0.0f;
    float _from = 0.0f;
};

}  // namespace mg

#pragma once
#include "engine/actions/EaseRateAction.h"

namespace mg {

// Starts and ends slowly, by the power of the rate.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

    EaseInOut* clone() const override;
    EaseInOut* reverse() const override;
    void update(float time) override;

    EaseInOut() = default;
};

}  // namespace mg

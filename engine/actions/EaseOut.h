#pragma once
#include "engine/actions/EaseRateAction.h"

namespace mg {

// Ends slowly: the time to the power of one over the rate.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);

    EaseOut* clone() const override;
    EaseOut* reverse() const override;
    void update(float time) override;

    EaseOut() = default;
};

}  // namespace mg

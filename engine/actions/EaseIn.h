#pragma once
#include "engine/actions/EaseRateAction.h"

namespace mg {

// Starts slowly: the time to the power of the rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);

    EaseIn* clone() const override;
    EaseIn* reverse() const override;
    void update(float time) override;

    EaseIn() = default;
};

}  // namespace mg

#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// An ease whose curve is a power of the time.
class EaseRateAction : public ActionEase {
public:
    void setRate(float rate) { _rate = rate; }
    float getRate() const { return _rate; }

    EaseRateAction* clone() const override = 0;
    EaseRateAction* reverse() const override = 0;

    bool initWithAction(ActionInterval* action, float rate);

protected:
    EaseRateAction() = default;

    float _rate = 2.0f;
};

}  // namespace mg

#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Waits for its duration.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace mg

#pragma once
#include "engine/actions/EaseBounce.h"

namespace mg {

// Bounces off the start and at the end.
class EaseBounceInOut : public EaseBounce {
public:
    static EaseBounceInOut* create(ActionInterval* action);

    EaseBounceInOut* clone() const override;
    EaseBounceInOut* reverse() const override;
    void update(float time) override;

    EaseBounceInOut() = default;
};

}  // namespace mg

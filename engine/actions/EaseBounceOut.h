/*
 * Declares the bounce ease that feeds its inner action the bounce-out curve and reverses into
 * EaseBounceIn.
 */
#pragma once
#include "engine/actions/EaseBounce.h"

namespace mg {

// Bounces at the end.
class EaseBounceOut : public EaseBounce {
public:
    static EaseBounceOut* create(ActionInterval* action);

    EaseBounceOut* clone() const override;
    EaseBounce* reverse() const override;
    void update(float time) override;

    EaseBounceOut() = default;
};

}  // namespace mg

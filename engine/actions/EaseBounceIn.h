/*
 * Declares the bounce ease that feeds its inner action the bounce-in curve and reverses into
 * EaseBounceOut.
 */
#pragma once
#include "engine/actions/EaseBounce.h"

namespace mg {

// Bounces off the start.
class EaseBounceIn : public EaseBounce {
public:
    static EaseBounceIn* create(ActionInterval* action);

    EaseBounceIn* clone() const override;
    EaseBounce* reverse() const override;
    void update(float time) override;

    EaseBounceIn() = default;
};

}  // namespace mg

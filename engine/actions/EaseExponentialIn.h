/*
 * Declares the ease that runs its inner action through the exponential-in curve and reverses into
 * the exponential-out ease.
 */
#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts exponentially slowly.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);

    EaseExponentialIn* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseExponentialIn() = default;
};

}  // namespace mg

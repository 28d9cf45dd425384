/*
 * Declares the ease that runs its inner action through the exponential-out curve and reverses into
 * the exponential-in ease.
 */
#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Ends exponentially slowly.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

    EaseExponentialOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseExponentialOut() = default;
};

}  // namespace mg

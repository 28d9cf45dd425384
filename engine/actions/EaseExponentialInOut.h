/*
 * Declares the exponential in-out ease; because reverse builds this same class, it returns
 * EaseExponentialInOut rather than ActionEase.
 */
#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts and ends exponentially slowly.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);

    EaseExponentialInOut* clone() const override;
    EaseExponentialInOut* reverse() const override;
    void update(float time) override;

    EaseExponentialInOut() = default;
};

}  // namespace mg

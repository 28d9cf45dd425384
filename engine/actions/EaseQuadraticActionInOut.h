/*
 * Declares the quadratic in-out ease; because reverse builds this same class, it returns
 * EaseQuadraticActionInOut rather than the base ActionEase.
 */
#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Starts and ends slowly along parabolas.
class EaseQuadraticActionInOut : public ActionEase {
public:
    static EaseQuadraticActionInOut* create(ActionInterval* action);

    EaseQuadraticActionInOut* clone() const override;
    EaseQuadraticActionInOut* reverse() const override;
    void update(float time) override;

    EaseQuadraticActionInOut() = default;
};

}  // namespace mg

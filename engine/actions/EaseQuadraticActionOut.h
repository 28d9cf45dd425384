/*
 * Declares the quadratic-out ease; reverse returns the base ActionEase type because it builds the
 * quadratic-in ease instead.
 */
#pragma once
#include "engine/actions/ActionEase.h"

namespace mg {

// Ends slowly along a parabola.
class EaseQuadraticActionOut : public ActionEase {
public:
    static EaseQuadraticActionOut* create(ActionInterval* action);

    EaseQuadraticActionOut* clone() const override;
    ActionEase* reverse() const override;
    void update(float time) override;

    EaseQuadraticActionOut() = default;
};

}  // namespace mg

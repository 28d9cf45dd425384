#pragma once
#include "engine/actions/FadeTo.h"

namespace mg {

// Fades the target out to transparency, or to the opacity its fade-in
// partner started from.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    // Retains the partner action and releases the old one.
    using FadeTo::setReverseAction;

    FadeOut* clone() const override;
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;

    FadeOut() = default;
};

}  // namespace mg

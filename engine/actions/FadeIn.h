#pragma once
#include "engine/actions/FadeTo.h"

namespace mg {

// Fades the target in to full opacity, or to the opacity its fade-out
// partner started from.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    // Retains the partner action and releases the old one.
    using FadeTo::setReverseAction;

    FadeIn* clone() const override;
    FadeTo* reverse() const override;
    void startWithTarget(Node* target) override;

    FadeIn() = default;
};

}  // namespace mg

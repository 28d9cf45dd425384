/*
 * Declares ProgressTo, keeping the end percentage and the start one read when it starts.
 */
#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Moves a progress timer's percentage to a value.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);

    ProgressTo* clone() const override;
    ProgressTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

    ProgressTo() = default;
    bool initWithDuration(float duration, float percent);

protected:
    float _to = 0.0f;
    // Zero until startWithTarget reads the timer; update interpolates from it.
    float _from = 0.0f;
};

}  // namespace mg

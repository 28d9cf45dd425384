/*
 * Declares a wipe that differs from TransitionProgress only in how its setUpTimer override
 * configures the timer.
 */
#pragma once
#include "engine/2d/transitions/TransitionProgress.h"

namespace mg {

// A radial wipe, clockwise.
class TransitionProgressRadialCW : public TransitionProgress {
public:
    static TransitionProgressRadialCW* create(float duration, Scene* scene);

protected:
    void setUpTimer(ProgressTimer* timer) override;
};

}  // namespace mg

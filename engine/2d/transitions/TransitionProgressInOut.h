#pragma once
#include "engine/2d/transitions/TransitionProgress.h"

namespace mg {

// The incoming scene grows out of the middle.
class TransitionProgressInOut : public TransitionProgress {
public:
    static TransitionProgressInOut* create(float duration, Scene* scene);

protected:
    void setUpTimer(ProgressTimer* timer) override;
};

}  // namespace mg

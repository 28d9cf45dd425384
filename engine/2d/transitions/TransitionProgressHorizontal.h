#pragma once
#include "engine/2d/transitions/TransitionProgress.h"

namespace mg {

// A wipe from left to right.
class TransitionProgressHorizontal : public TransitionProgress {
public:
    static TransitionProgressHorizontal* create(float duration, Scene* scene);

protected:
    void setUpTimer(ProgressTimer* timer) override;
};

}  // namespace mg

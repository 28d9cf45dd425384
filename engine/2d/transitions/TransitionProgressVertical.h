#pragma once
#include "engine/2d/transitions/TransitionProgress.h"

namespace mg {

// A wipe from top to bottom.
class TransitionProgressVertical : public TransitionProgress {
public:
    static TransitionProgressVertical* create(float duration, Scene* scene);

protected:
    void setUpTimer(ProgressTimer* timer) override;
};

}  // namespace mg

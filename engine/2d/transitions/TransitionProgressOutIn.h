#pragma once
#include "engine/2d/transitions/TransitionProgress.h"

namespace mg {

// The outgoing scene shrinks into the middle.
class TransitionProgressOutIn : public TransitionProgress {
public:
    static TransitionProgressOutIn* create(float duration, Scene* scene);

protected:
    void setUpTimer(ProgressTimer* timer) override;
};

}  // namespace mg

#pragma once
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The outgoing scene spins away to nothing, then the incoming one spins in.
class TransitionRotoZoom : public TransitionScene {
public:
    static TransitionRotoZoom* create(float duration, Scene* scene);

protected:
    void runActions() override;
};

}  // namespace mg

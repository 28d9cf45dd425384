#pragma once
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The outgoing scene fades out while the incoming one fades in.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);

protected:
    void runActions() override;
};

}  // namespace mg

#pragma once
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The outgoing scene shrinks and jumps off to the left; the incoming one jumps in from the right and grows.
class TransitionJumpZoom : public TransitionScene {
public:
    static TransitionJumpZoom* create(float duration, Scene* scene);

protected:
    void runActions() override;
};

}  // namespace mg

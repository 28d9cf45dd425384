#pragma once
#include "engine/2d/transitions/TransitionEaseScene.h"
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The outgoing scene shrinks while the incoming one grows.
class TransitionShrinkGrow : public TransitionScene, public TransitionEaseScene {
public:
    static TransitionShrinkGrow* create(float duration, Scene* scene);

    ActionInterval* easeActionWithAction(ActionInterval* action) override;

protected:
    void runActions() override;
};

}  // namespace mg

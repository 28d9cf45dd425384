#pragma once
#include "engine/2d/transitions/TransitionEaseScene.h"
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The outgoing scene goes in tiles turned off in random order.
class TransitionTurnOffTiles : public TransitionScene, public TransitionEaseScene {
public:
    static TransitionTurnOffTiles* create(float duration, Scene* scene);

    // The action as it is.
    ActionInterval* easeActionWithAction(ActionInterval* action) override;

protected:
    void runActions() override;
};

}  // namespace mg

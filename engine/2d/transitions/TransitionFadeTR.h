#pragma once
#include "engine/2d/transitions/TransitionEaseScene.h"
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The outgoing scene fades out in tiles from the bottom left to the top right.
class TransitionFadeTR : public TransitionScene, public TransitionEaseScene {
public:
    static TransitionFadeTR* create(float duration, Scene* scene);

    // The tile fade over the duration, on a grid of the given size.
    virtual ActionInterval* actionWithSize(const Size& size);
    // The action as it is.
    ActionInterval* easeActionWithAction(ActionInterval* action) override;

protected:
    void runActions() override;
};

}  // namespace mg

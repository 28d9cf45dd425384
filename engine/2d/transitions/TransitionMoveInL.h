#pragma once
#include "engine/2d/transitions/TransitionEaseScene.h"
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The incoming scene moves in from the left over the outgoing one.
class TransitionMoveInL : public TransitionScene, public TransitionEaseScene {
public:
    static TransitionMoveInL* create(float duration, Scene* scene);

    // Moves the incoming scene to the origin over the duration.
    virtual ActionInterval* action();
    ActionInterval* easeActionWithAction(ActionInterval* action) override;

protected:
    // Where the incoming scene starts.
    virtual void initScenes();
    void runActions() override;
};

}  // namespace mg

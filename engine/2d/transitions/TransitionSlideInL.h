#pragma once
#include "engine/2d/transitions/TransitionEaseScene.h"
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The incoming scene slides in from the left and pushes the outgoing one out.
class TransitionSlideInL : public TransitionScene, public TransitionEaseScene {
public:
    static TransitionSlideInL* create(float duration, Scene* scene);

    // Moves a scene one window to the side the incoming scene slides to.
    virtual ActionInterval* action();
    ActionInterval* easeActionWithAction(ActionInterval* action) override;

protected:
    // Where the incoming scene starts.
    virtual void initScenes();
    void runActions() override;
};

}  // namespace mg

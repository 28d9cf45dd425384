#pragma once
#include "engine/2d/nodes/ProgressTimer.h"
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// A progress timer in front of the scenes wipes the outgoing scene away.
class TransitionProgress : public TransitionScene {
public:
    static TransitionProgress* create(float duration, Scene* scene);

protected:
    // Sets the timer's type and direction; the base class leaves a radial timer.
    virtual void setUpTimer(ProgressTimer* timer);
    // Adds the timer, which runs from one percentage to the other.
    void runActions() override;

    float _from = 100;
    float _to = 0;
};

}  // namespace mg

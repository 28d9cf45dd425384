#pragma once
#include "engine/2d/transitions/TransitionEaseScene.h"
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The outgoing scene splits into columns that move apart; the incoming one comes together from them.
class TransitionSplitCols : public TransitionScene, public TransitionEaseScene {
public:
    static TransitionSplitCols* create(float duration, Scene* scene);

    // Splits into three columns over half the duration.
    virtual ActionInterval* action();
    ActionInterval* easeActionWithAction(ActionInterval* action) override;

protected:
    void runActions() override;
};

}  // namespace mg

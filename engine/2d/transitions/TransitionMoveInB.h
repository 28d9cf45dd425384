#pragma once
#include "engine/2d/transitions/TransitionMoveInL.h"

namespace mg {

// The incoming scene moves in from the bottom.
class TransitionMoveInB : public TransitionMoveInL {
public:
    static TransitionMoveInB* create(float duration, Scene* scene);

protected:
    void initScenes() override;
};

}  // namespace mg

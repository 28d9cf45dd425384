#pragma once
#include "engine/2d/transitions/TransitionMoveInL.h"

namespace mg {

// The incoming scene moves in from the right.
class TransitionMoveInR : public TransitionMoveInL {
public:
    static TransitionMoveInR* create(float duration, Scene* scene);

protected:
    void initScenes() override;
};

}  // namespace mg

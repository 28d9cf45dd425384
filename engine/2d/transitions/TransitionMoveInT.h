#pragma once
#include "engine/2d/transitions/TransitionMoveInL.h"

namespace mg {

// The incoming scene moves in from the top.
class TransitionMoveInT : public TransitionMoveInL {
public:
    static TransitionMoveInT* create(float duration, Scene* scene);

protected:
    void initScenes() override;
};

}  // namespace mg

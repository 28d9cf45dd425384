#pragma once
#include "engine/2d/transitions/TransitionFadeTR.h"

namespace mg {

// The tiles fade from the top right to the bottom left.
class TransitionFadeBL : public TransitionFadeTR {
public:
    static TransitionFadeBL* create(float duration, Scene* scene);

    ActionInterval* actionWithSize(const Size& size) override;
};

}  // namespace mg

#pragma once
#include "engine/2d/transitions/TransitionFadeTR.h"

namespace mg {

// The tiles fade from the top down.
class TransitionFadeDown : public TransitionFadeTR {
public:
    static TransitionFadeDown* create(float duration, Scene* scene);

    ActionInterval* actionWithSize(const Size& size) override;
};

}  // namespace mg

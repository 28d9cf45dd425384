#pragma once
#include "engine/2d/transitions/TransitionFadeTR.h"

namespace mg {

// The tiles fade from the bottom up.
class TransitionFadeUp : public TransitionFadeTR {
public:
    static TransitionFadeUp* create(float duration, Scene* scene);

    ActionInterval* actionWithSize(const Size& size) override;
};

}  // namespace mg

#pragma once
#include "engine/2d/transitions/TransitionSlideInL.h"

namespace mg {

// The incoming scene slides in from the right.
class TransitionSlideInR : public TransitionSlideInL {
public:
    static TransitionSlideInR* create(float duration, Scene* scene);

    ActionInterval* action() override;

protected:
    void initScenes() override;
};

}  // namespace mg

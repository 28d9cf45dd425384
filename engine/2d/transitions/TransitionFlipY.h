#pragma once
#include "engine/2d/transitions/TransitionSceneOriented.h"

namespace mg {

// The scenes turn about the horizontal axis.
class TransitionFlipY : public TransitionSceneOriented {
public:
    // Up over.
    static TransitionFlipY* create(float duration, Scene* scene);
    static TransitionFlipY* create(float duration, Scene* scene, Orientation orientation);

protected:
    void runActions() override;
};

}  // namespace mg

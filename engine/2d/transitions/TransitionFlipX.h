#pragma once
#include "engine/2d/transitions/TransitionSceneOriented.h"

namespace mg {

// The scenes turn about the vertical axis.
class TransitionFlipX : public TransitionSceneOriented {
public:
    // Right over.
    static TransitionFlipX* create(float duration, Scene* scene);
    static TransitionFlipX* create(float duration, Scene* scene, Orientation orientation);

protected:
    void runActions() override;
};

}  // namespace mg

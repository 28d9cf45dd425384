#pragma once
#include "engine/2d/transitions/TransitionSceneOriented.h"

namespace mg {

// The scenes turn about the vertical axis, smaller while they turn.
class TransitionZoomFlipX : public TransitionSceneOriented {
public:
    // Right over.
    static TransitionZoomFlipX* create(float duration, Scene* scene);
    static TransitionZoomFlipX* create(float duration, Scene* scene, Orientation orientation);

protected:
    void runActions() override;
};

}  // namespace mg

#pragma once
#include "engine/2d/transitions/TransitionSceneOriented.h"

namespace mg {

// The scenes turn about the horizontal axis, smaller while they turn.
class TransitionZoomFlipY : public TransitionSceneOriented {
public:
    // Up over.
    static TransitionZoomFlipY* create(float duration, Scene* scene);
    static TransitionZoomFlipY* create(float duration, Scene* scene, Orientation orientation);

protected:
    void runActions() override;
};

}  // namespace mg

#pragma once
#include "engine/2d/transitions/TransitionSceneOriented.h"

namespace mg {

// The scenes turn about a diagonal axis, smaller while they turn.
class TransitionZoomFlipAngular : public TransitionSceneOriented {
public:
    // Right over.
    static TransitionZoomFlipAngular* create(float duration, Scene* scene);
    static TransitionZoomFlipAngular* create(float duration, Scene* scene, Orientation orientation);

protected:
    void runActions() override;
};

}  // namespace mg

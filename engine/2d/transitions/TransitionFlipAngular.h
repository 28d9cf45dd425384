#pragma once
#include "engine/2d/transitions/TransitionSceneOriented.h"

namespace mg {

// The scenes turn about a diagonal axis.
class TransitionFlipAngular : public TransitionSceneOriented {
public:
    // Right over.
    static TransitionFlipAngular* create(float duration, Scene* scene);
    static TransitionFlipAngular* create(float duration, Scene* scene, Orientation orientation);

protected:
    void runActions() override;
};

}  // namespace mg

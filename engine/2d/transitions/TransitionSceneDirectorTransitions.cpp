/*
 * Lets the director read the outgoing and incoming scenes of a transition without knowing its
 * type. A dynamic_cast picks out TransitionScene, and any other scene yields null.
 */
#include "engine/2d/transitions/TransitionSceneDirectorTransitions.h"

#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

Scene* TransitionSceneDirectorTransitions::getOutScene(Scene* scene) const {
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    return transition ? transition->getOutScene() : nullptr;
}

Scene* TransitionSceneDirectorTransitions::getInScene(Scene* scene) const {
    auto* transition = dynamic_cast<TransitionScene*>(scene);
    return transition ? transition->getInScene() : nullptr;
}

}  // namespace mg

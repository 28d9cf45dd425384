#pragma once
#include "engine/runtime/DirectorTransitions.h"

namespace mg {

// The transition scenes as the director sees them.
class TransitionSceneDirectorTransitions : public DirectorTransitions {
public:
    Scene* getOutScene(Scene* scene) const override;
    Scene* getInScene(Scene* scene) const override;
};

}  // namespace mg

#pragma once

namespace mg {
class Scene;

// What the director takes from transition scenes, whose class lives in a
// layer above (the transitions layer provides it through
// Provided<DirectorTransitions>; while it is not set no scene is one).
class DirectorTransitions {
public:
    // The scene the transition shows leaving, or coming; null when the scene
    // is no transition.
    virtual Scene* getOutScene(Scene* scene) const = 0;
    virtual Scene* getInScene(Scene* scene) const = 0;

protected:
    ~DirectorTransitions() = default;
};

}  // namespace mg

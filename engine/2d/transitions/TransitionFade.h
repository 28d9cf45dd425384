#pragma once
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The outgoing scene fades to a colour (black by default), then the incoming one fades in from it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

    const Color3B& getColor() const { return _fadeColor; }

protected:
    void runActions() override;

    Color3B _fadeColor = Color3B::BLACK;
};

}  // namespace mg

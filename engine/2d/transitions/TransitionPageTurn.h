#pragma once
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// The outgoing scene turns away like a page (or, backwards, the incoming one turns in).
class TransitionPageTurn : public TransitionScene {
public:
    static TransitionPageTurn* create(float duration, Scene* scene, bool backwards);

    bool initWithDuration(float duration, Scene* scene, bool backwards);
    // The page turn over the duration on a grid of the given size, reversed when backwards.
    ActionInterval* actionWithSize(const Size& size);
    bool isBackwards() const { return _back; }

protected:
    void runActions() override;

    bool _back = false;
};

}  // namespace mg

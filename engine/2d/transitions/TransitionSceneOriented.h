#pragma once
#include "engine/2d/transitions/TransitionScene.h"

namespace mg {

// A transition that turns its scenes over in one of two directions.
class TransitionSceneOriented : public TransitionScene {
public:
    static TransitionSceneOriented* create(float duration, Scene* scene, Orientation orientation);

    Orientation getOrientation() const { return _orientation; }
    bool initWithDuration(float duration, Scene* scene, Orientation orientation);

protected:
    template <class T>
    static T* make(float duration, Scene* scene, Orientation orientation) {
        return initAutoreleased(new T(), [&](T* transition) {
            return transition->initWithDuration(duration, scene, orientation);
        });
    }
    // The outgoing scene turns away round the camera's centre over the
    // first half, the incoming one turns in over the second; angleX is the
    // tilt of the axis (0 about y, 90 about x), zoom halves the scenes' scale
    // while they turn.
    void runFlip(float angleX, bool zoom);

    Orientation _orientation = Orientation::LEFT_OVER;
};

}  // namespace mg

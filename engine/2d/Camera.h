#pragma once
#include "engine/2d/Node.h"

namespace mg {

// A camera node; a scene holds one as its default camera.
class Camera : public Node {
public:
    static Camera* create();

protected:
    Camera() = default;
};

}  // namespace mg

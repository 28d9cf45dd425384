#include "engine/2d/Camera.h"

namespace mg {

// Hands back an autoreleased camera; there is no init step to fail.
Camera* Camera::create() {
    auto* camera = new Camera();
    camera->autorelease();
    return camera;
}

}  // namespace mg

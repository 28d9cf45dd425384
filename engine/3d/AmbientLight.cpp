/*
 * Creates an autoreleased ambient light coloured as given; its init step always reports success.
 */
#include "engine/3d/AmbientLight.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

AmbientLight* AmbientLight::create(const Color3B& color) {
    return initAutoreleased(new AmbientLight(), [&](AmbientLight* light) {
        light->setColor(color);
        return true;
    });
}

}  // namespace mg

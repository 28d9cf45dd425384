/*
 * Creates a coloured directional light, turned so its -z axis runs along the direction; its init
 * step always reports success.
 */
#include "engine/3d/DirectionLight.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

DirectionLight* DirectionLight::create(const Vec3& direction, const Color3B& color) {
    return initAutoreleased(new DirectionLight(), [&](DirectionLight* light) {
        light->setDirection(direction);
        light->setColor(color);
        return true;
    });
}

}  // namespace mg

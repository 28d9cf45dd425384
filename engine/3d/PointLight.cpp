/*
 * Builds a point light with a position, color and range; its init step always succeeds.
 */
#include "engine/3d/PointLight.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

PointLight* PointLight::create(const Vec3& position, const Color3B& color, float range) {
    return initAutoreleased(new PointLight(), [&](PointLight* light) {
        light->setPosition3D(position);
        light->setColor(color);
        light->setRange(range);
        return true;
    });
}

}  // namespace mg

/*
 * Builds a spot light and keeps each cone angle together with its cosine, which is recomputed
 * whenever the angle is set.
 */
#include "engine/3d/SpotLight.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

SpotLight* SpotLight::create(const Vec3& direction, const Vec3& position, const Color3B& color, float innerAngle,
                             float outerAngle, float range) {
    return initAutoreleased(new SpotLight(), [&](SpotLight* light) {
        light->setPosition3D(position);
        light->setDirection(direction);
        light->setColor(color);
        light->setInnerAngle(innerAngle);
        light->setOuterAngle(outerAngle);
        light->setRange(range);
        return true;
    });
}

void SpotLight::setInnerAngle(float angle) {
    _innerAngle = angle;
    // std::cos reads the angle as radians: an angle of pi/3 caches a cosine of 0.5.
    _cosInnerAngle = std::cos(angle);
}

void SpotLight::setOuterAngle(float angle) {
    _outerAngle = angle;
    _cosOuterAngle = std::cos(angle);
}

}  // namespace mg

/*
 * Declares a light whose direction is stored as the node's rotation: setting it turns the node,
 * and reading it takes the node's -z axis in the parent or in the world.
 */
#pragma once
#include "engine/3d/BaseLight.h"

namespace mg {

// Light from far away along one direction.
class DirectionLight : public BaseLight {
public:
    static DirectionLight* create(const Vec3& direction, const Color3B& color);

    LightType getLightType() const override { return LightType::DIRECTIONAL; }
    void setDirection(const Vec3& direction) { setRotationFromDirection(direction); }
    Vec3 getDirection() const { return getDirectionOfNode(); }
    Vec3 getDirectionInWorld() const { return getDirectionOfNodeInWorld(); }

protected:
    DirectionLight() = default;
};

}  // namespace mg

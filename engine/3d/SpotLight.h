#pragma once
#include "engine/3d/BaseLight.h"

namespace mg {

// Light from a point along a direction, within a cone: full inside the inner
// angle, fading out to the outer angle (angles in radians).
class SpotLight : public BaseLight {
public:
    static SpotLight* create(const Vec3& direction, const Vec3& position, const Color3B& color, float innerAngle,
                             float outerAngle, float range);

    LightType getLightType() const override { return LightType::SPOT; }
    void setDirection(const Vec3& direction) { setRotationFromDirection(direction); }
    Vec3 getDirection() const { return getDirectionOfNode(); }
    Vec3 getDirectionInWorld() const { return getDirectionOfNodeInWorld(); }
    float getRange() const { return _range; }
    void setRange(float range) { _range = range; }
    // The angles and their cosines.
    void setInnerAngle(float angle);
    float getInnerAngle() const { return _innerAngle; }
    float getCosInnerAngle() const { return _cosInnerAngle; }
    void setOuterAngle(float angle);
    float getOuterAngle() const { return _outerAngle; }
    float getCosOuterAngle() const { return _cosOuterAngle; }

protected:
    SpotLight() = default;

    float _range = 0.0f;
    float _innerAngle = 0.0f;
    float _cosInnerAngle = 1.0f;
    float _outerAngle = 0.0f;
    float _cosOuterAngle = 1.0f;
};

}  // namespace mg

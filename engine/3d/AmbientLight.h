#pragma once
#include "engine/3d/BaseLight.h"

namespace mg {

// Light from everywhere alike.
class AmbientLight : public BaseLight {
public:
    static AmbientLight* create(const Color3B& color);

    LightType getLightType() const override { return LightType::AMBIENT; }

protected:
    AmbientLight() = default;
};

}  // namespace mg

#pragma once
#include "engine/actions/Grid3DAction.h"

namespace mg {

// A lens over the picture: vertices within the radius of the position are
// lifted (or sunk, when concave) by the lens effect.
class Lens3D : public Grid3DAction {
public:
    static Lens3D* create(float duration, const Size& gridSize, const Vec2& position, float radius);

    float getLensEffect() const { return _lensEffect; }
    void setLensEffect(float lensEffect);
    void setConcave(bool concave);
    const Vec2& getPosition() const { return _position; }
    void setPosition(const Vec2& position);

    Lens3D* clone() const override;
    void update(float time) override;

    Lens3D() = default;
    bool initWithDuration(float duration, const Size& gridSize, const Vec2& position, float radius);

protected:
    Vec2 _position;
    float _radius = 0.0f;
    float _lensEffect = 0.7f;
    bool _concave = false;
    bool _dirty = true;
};

}  // namespace mg

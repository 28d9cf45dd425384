#pragma once
#include "engine/actions/ActionInstant.h"

namespace mg {

// Flips a sprite target vertically (or back).
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool y);

    void update(float time) override;
    FlipY* clone() const override;
    FlipY* reverse() const override;

    FlipY() = default;
    bool initWithFlipY(bool y);

protected:
    bool _flipY = false;
};

}  // namespace mg

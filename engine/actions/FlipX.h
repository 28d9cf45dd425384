#pragma once
#include "engine/actions/ActionInstant.h"

namespace mg {

// Flips a sprite target horizontally (or back).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool x);

    void update(float time) override;
    FlipX* clone() const override;
    FlipX* reverse() const override;

    FlipX() = default;
    bool initWithFlipX(bool x);

protected:
    bool _flipX = false;
};

}  // namespace mg

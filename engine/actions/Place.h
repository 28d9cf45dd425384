/*
 * Declares Place, an instant action holding a single position.
 */
#pragma once
#include "engine/actions/ActionInstant.h"
#include "engine/math/Vec2.h"

namespace mg {

// Puts the target at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

    void update(float time) override;
    Place* clone() const override;
    Place* reverse() const override;

    Place() = default;
    bool initWithPosition(const Vec2& position);

protected:
    // Written with setPosition, so only the target's x and y change.
    Vec2 _position;
};

}  // namespace mg

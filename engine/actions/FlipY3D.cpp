/*
 * Turns a 1 x 1 grid over around its horizontal axis by reusing FlipX3D's turnOver on y, together
 * with its grid-size check.
 */
#include "engine/actions/FlipY3D.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

FlipY3D* FlipY3D::create(float duration) {
    return initAutoreleased(new FlipY3D(), [&](auto* action) { return action->initWithDuration(duration); });
}

FlipY3D* FlipY3D::clone() const { return create(_duration); }

void FlipY3D::update(float time) { turnOver(Axis::Y, time); }

}  // namespace mg

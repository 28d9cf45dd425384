#include "engine/actions/FlipY3D.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

FlipY3D* FlipY3D::create(float duration) {
    return initAutoreleased(new FlipY3D(), [&](auto* action) { return action->initWithDuration(duration); });
}

FlipY3D* FlipY3D::clone() const { return create(_duration); }

void FlipY3D::update(float time) {
    const float angle = static_cast<float>(M_PI) * time;
    const float mz = std::sin(angle);
    const float my = std::cos(angle / 2);
    const Vec3 v0 = getOriginalVertex(Vec2(1, 1));
    const Vec3 v1 = getOriginalVertex(Vec2(0, 0));
    const bool top = v0.y > v1.y;
    const float y = top ? v0.y : v1.y;
    const Vec2 a = top ? Vec2(0, 0) : Vec2(0, 1);
    const Vec2 b = top ? Vec2(1, 0) : Vec2(1, 1);
    const Vec2 c = top ? Vec2(0, 1) : Vec2(0, 0);
    const Vec2 d = top ? Vec2(1, 1) : Vec2(1, 0);
    const float dy = y - y * my;
    const float dz = std::fabs(std::floor(y * mz / 4));
    for (const Vec2& p : {a, b}) {
        Vec3 v = getOriginalVertex(p);
        v.y = dy;
        v.z += dz;
        setVertex(p, v);
    }
    for (const Vec2& p : {c, d}) {
        Vec3 v = getOriginalVertex(p);
        v.y -= dy;
        v.z -= dz;
        setVertex(p, v);
    }
}

}  // namespace mg

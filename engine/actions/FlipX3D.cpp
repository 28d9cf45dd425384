#include "engine/actions/FlipX3D.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"

namespace mg {

FlipX3D* FlipX3D::create(float duration) {
    return initAutoreleased(new FlipX3D(), [&](auto* action) { return action->initWithDuration(duration); });
}

bool FlipX3D::initWithDuration(float duration) { return initWithSize(Size(1, 1), duration); }

bool FlipX3D::initWithSize(const Size& gridSize, float duration) {
    MG_ASSERT_RETURN(gridSize.width == 1 && gridSize.height == 1, "Grid size must be (1,1)", false);
    return GridAction::initWithDuration(duration, gridSize);
}

FlipX3D* FlipX3D::clone() const { return create(_duration); }

void FlipX3D::update(float time) {
    const float angle = static_cast<float>(M_PI) * time;
    const float mz = std::sin(angle);
    const float my = std::cos(angle / 2);
    const Vec3 v0 = getOriginalVertex(Vec2(1, 1));
    const Vec3 v1 = getOriginalVertex(Vec2(0, 0));
    // The corners on the far side move in, the near ones out.
    const bool right = v0.x > v1.x;
    const float x = right ? v0.x : v1.x;
    const Vec2 a = right ? Vec2(0, 0) : Vec2(1, 0);
    const Vec2 b = right ? Vec2(0, 1) : Vec2(1, 1);
    const Vec2 c = right ? Vec2(1, 0) : Vec2(0, 0);
    const Vec2 d = right ? Vec2(1, 1) : Vec2(0, 1);
    const float dx = x - x * my;
    const float dz = std::fabs(std::floor(x * mz / 4));
    for (const Vec2& p : {a, b}) {
        Vec3 v = getOriginalVertex(p);
        v.x = dx;
        v.z += dz;
        setVertex(p, v);
    }
    for (const Vec2& p : {c, d}) {
        Vec3 v = getOriginalVertex(p);
        v.x -= dx;
        v.z -= dz;
        setVertex(p, v);
    }
}

}  // namespace mg

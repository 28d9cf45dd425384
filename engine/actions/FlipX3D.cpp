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

void FlipX3D::update(float time) { turnOver(Axis::X, time); }

void FlipX3D::turnOver(Axis axis, float time) {
    const float angle = static_cast<float>(M_PI) * time;
    const float mz = std::sin(angle);
    const float my = std::cos(angle / 2);
    // The moving coordinate of a vertex, and the grid position at a place
    // across the axis (0 or 1) and along it.
    auto coordinate = [axis](auto& v) -> auto& { return axis == Axis::X ? v.x : v.y; };
    auto at = [axis](float across, float along) { return axis == Axis::X ? Vec2(across, along) : Vec2(along, across); };
    const Vec3 v0 = getOriginalVertex(Vec2(1, 1));
    const Vec3 v1 = getOriginalVertex(Vec2(0, 0));
    // The corners on the far side move in, the near ones out.
    const bool ascending = coordinate(v0) > coordinate(v1);
    const float edge = ascending ? coordinate(v0) : coordinate(v1);
    const float low = ascending ? 0.0f : 1.0f;  // the side at the lower coordinate
    const float d = edge - edge * my;
    const float dz = std::fabs(std::floor(edge * mz / 4));
    for (float along : {0.0f, 1.0f}) {
        Vec3 v = getOriginalVertex(at(low, along));
        coordinate(v) = d;
        v.z += dz;
        setVertex(at(low, along), v);
    }
    for (float along : {0.0f, 1.0f}) {
        Vec3 v = getOriginalVertex(at(1 - low, along));
        coordinate(v) -= d;
        v.z -= dz;
        setVertex(at(1 - low, along), v);
    }
}

}  // namespace mg

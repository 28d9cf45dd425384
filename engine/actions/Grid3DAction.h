#pragma once
#include "engine/actions/GridAction.h"
#include "engine/math/Vec3.h"

namespace mg {
class Grid3D;

// An effect that moves the vertices of a grid.
class Grid3DAction : public GridAction {
public:
    Grid3DAction* clone() const override = 0;

protected:
    Grid3DAction() = default;
    GridBase* makeGrid(const Rect& rect) const override;
    Grid3D* grid3D();
    Vec3 getVertex(const Vec2& pos);
    Vec3 getOriginalVertex(const Vec2& pos);
    void setVertex(const Vec2& pos, const Vec3& vertex);
    // Calls f(x, y, original vertex) for every vertex of the grid.
    template <class F>
    void forEachVertex(F f) {
        for (int x = 0; x <= static_cast<int>(_gridSize.width); ++x)
            for (int y = 0; y <= static_cast<int>(_gridSize.height); ++y) f(x, y, getOriginalVertex(Vec2(x, y)));
    }
};

}  // namespace mg

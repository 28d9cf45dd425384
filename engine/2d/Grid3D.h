#pragma once
#include <vector>

#include "engine/2d/GridBase.h"
#include "engine/math/Vec3.h"

namespace mg {

// A grid of (width + 1) x (height + 1) vertices that effects move.
class Grid3D : public GridBase {
public:
    static Grid3D* create(const Size& gridSize, const Rect& rect);

    // The vertex at grid position (x, y); zero outside the grid.
    Vec3 getVertex(const Vec2& pos) const;
    Vec3 getOriginalVertex(const Vec2& pos) const;
    void setVertex(const Vec2& pos, const Vec3& vertex);

    void reuse() override;

protected:
    Grid3D() = default;
    void calculateVertexPoints() override;
    // The index of a grid position, -1 outside.
    long indexOf(const Vec2& pos) const;

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _originalVertices;
};

}  // namespace mg

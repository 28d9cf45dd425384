#pragma once
#include <vector>

#include "engine/2d/grids/GridBase.h"
#include "engine/math/Vec3.h"

namespace mg {

// A grid of (width + 1) x (height + 1) vertices that effects move.
class Grid3D : public GridBase {
public:
    static Grid3D* create(const Size& gridSize);
    static Grid3D* create(const Size& gridSize, Texture2D* texture, bool flipped);
    static Grid3D* create(const Size& gridSize, const Rect& rect);

    // A grid of no cells, its one vertex at the origin.
    Grid3D();

    // The vertex at grid position (x, y); zero outside the grid.
    Vec3 getVertex(const Vec2& pos) const;
    Vec3 getOriginalVertex(const Vec2& pos) const;
    void setVertex(const Vec2& pos, const Vec3& vertex);

    void reuse() override;
    void calculateVertexPoints() override;

    // Whether the blit tests depth; kept as a setting.
    bool getNeedDepthTestForBlit() const { return _needDepthTestForBlit; }
    void setNeedDepthTestForBlit(bool needDepthTest) { _needDepthTestForBlit = needDepthTest; }

protected:
    // The index of a grid position, -1 outside.
    long indexOf(const Vec2& pos) const;

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _originalVertices;
    bool _needDepthTestForBlit = false;
};

}  // namespace mg

#pragma once
#include <vector>

#include "engine/2d/grids/GridBase.h"
#include "engine/math/Vec3.h"

namespace mg {

// The four corners of a tile.
struct Quad3 {
    Vec3 bl;
    Vec3 br;
    Vec3 tl;
    Vec3 tr;
};

// A grid of width x height tiles that effects move on their own.
class TiledGrid3D : public GridBase {
public:
    static TiledGrid3D* create(const Size& gridSize);
    static TiledGrid3D* create(const Size& gridSize, Texture2D* texture, bool flipped);
    static TiledGrid3D* create(const Size& gridSize, const Rect& rect);

    TiledGrid3D() = default;

    // The tile at grid position (x, y); all zero outside the grid.
    Quad3 getTile(const Vec2& pos) const;
    Quad3 getOriginalTile(const Vec2& pos) const;
    void setTile(const Vec2& pos, const Quad3& coords);

    void reuse() override;
    void calculateVertexPoints() override;

protected:
    long indexOf(const Vec2& pos) const;

    std::vector<Quad3> _tiles;
    std::vector<Quad3> _originalTiles;
};

}  // namespace mg

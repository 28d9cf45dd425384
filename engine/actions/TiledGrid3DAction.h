#pragma once
#include <vector>

#include "engine/2d/grids/TiledGrid3D.h"
#include "engine/actions/GridAction.h"

namespace mg {

// An effect that moves the tiles of a grid.
class TiledGrid3DAction : public GridAction {
public:
    TiledGrid3DAction* clone() const override = 0;

protected:
    TiledGrid3DAction() = default;
    GridBase* makeGrid(const Rect& rect) const override;
    TiledGrid3D* tiledGrid();
    Quad3 getTile(const Vec2& pos);
    Quad3 getOriginalTile(const Vec2& pos);
    void setTile(const Vec2& pos, const Quad3& coords);
    // Sets the tile at pos to its original with f(corner) applied to each
    // corner: bottom-left, bottom-right, top-left, top-right.
    template <class F>
    void moveCorners(const Vec2& pos, F f) {
        Quad3 coords = getOriginalTile(pos);
        for (Vec3* corner : {&coords.bl, &coords.br, &coords.tl, &coords.tr}) f(*corner);
        setTile(pos, coords);
    }
    // The numbers of the tiles (x * height + y) in an order drawn from seed.
    std::vector<unsigned int> shuffledTiles(unsigned int seed) const;
    // Calls f(x, y) for every tile of the grid.
    template <class F>
    void forEachTile(F f) {
        for (int x = 0; x < static_cast<int>(_gridSize.width); ++x)
            for (int y = 0; y < static_cast<int>(_gridSize.height); ++y) f(x, y);
    }
};

}  // namespace mg

/*
 * Gives tiled grid effects a TiledGrid3D built from the grid size, and reads and writes its tiles;
 * when the current grid isn't a TiledGrid3D, reads return an empty quad and writes do nothing.
 */
#include "engine/actions/TiledGrid3DAction.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace mg {

GridBase* TiledGrid3DAction::makeGrid(const Rect& rect) const { return TiledGrid3D::create(_gridSize, rect); }

TiledGrid3D* TiledGrid3DAction::tiledGrid() { return dynamic_cast<TiledGrid3D*>(getGrid()); }

Quad3 TiledGrid3DAction::getTile(const Vec2& pos) {
    TiledGrid3D* grid = tiledGrid();
    return grid ? grid->getTile(pos) : Quad3{};
}

Quad3 TiledGrid3DAction::getOriginalTile(const Vec2& pos) {
    TiledGrid3D* grid = tiledGrid();
    return grid ? grid->getOriginalTile(pos) : Quad3{};
}

void TiledGrid3DAction::setTile(const Vec2& pos, const Quad3& coords) {
    if (TiledGrid3D* grid = tiledGrid()) grid->setTile(pos, coords);
}

std::vector<unsigned int> TiledGrid3DAction::shuffledTiles(unsigned int seed) const {
    // One entry per tile: a 3 by 2 grid gives the numbers 0 to 5, shuffled by an mt19937 seeded
    // with seed, so one seed gives one order on a given standard library.
    std::vector<unsigned int> tiles(static_cast<size_t>(_gridSize.width * _gridSize.height));
    std::iota(tiles.begin(), tiles.end(), 0u);
    std::shuffle(tiles.begin(), tiles.end(), std::mt19937(seed));
    return tiles;
}

}  // namespace mg

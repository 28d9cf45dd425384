/*
 * A grid cut into width × height flat tiles, each kept as four corners so an effect can move any
 * tile on its own. calculateVertexPoints fills the current and original tile lists in the order
 * indexOf expects. getTile, getOriginalTile and setTile address those lists by grid position, and
 * reuse turns the current tiles into the new originals.
 */
#include "engine/2d/grids/TiledGrid3D.h"

#include <cstddef>

#include "engine/base/InitAutoreleased.h"

namespace mg {

TiledGrid3D* TiledGrid3D::create(const Size& gridSize) {
    return initAutoreleased(new TiledGrid3D(), [&](auto* grid) { return grid->initWithSize(gridSize); });
}

TiledGrid3D* TiledGrid3D::create(const Size& gridSize, Texture2D* texture, bool flipped) {
    return initAutoreleased(new TiledGrid3D(), [&](auto* grid) { return grid->initWithSize(gridSize, texture, flipped); });
}

TiledGrid3D* TiledGrid3D::create(const Size& gridSize, const Rect& rect) {
    return initAutoreleased(new TiledGrid3D(), [&](auto* grid) { return grid->initWithSize(gridSize, rect); });
}

void TiledGrid3D::calculateVertexPoints() {
    const int w = static_cast<int>(_gridSize.width);
    const int h = static_cast<int>(_gridSize.height);
    _tiles.clear();
    // Columns are outer and rows inner, so tile (x, y) lands at x * height + y, the order indexOf
    // reads back. In a 3 × 2 grid, tile (2, 1) is entry 5.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const float x1 = _gridRect.origin.x + x * _step.x;
            const float y1 = _gridRect.origin.y + y * _step.y;
            const float x2 = x1 + _step.x;
            const float y2 = y1 + _step.y;
            _tiles.push_back(Quad3{Vec3(x1, y1, 0), Vec3(x2, y1, 0), Vec3(x1, y2, 0), Vec3(x2, y2, 0)});
        }
    }
    // This is the untouched copy that getOriginalTile reads, taken after every tile has its rest
    // position.
    _originalTiles = _tiles;
}

long TiledGrid3D::indexOf(const Vec2& pos) const {
    // Fractions truncate, so position (1.7, 0.2) reads as tile (1, 0).
    const long x = static_cast<long>(pos.x);
    const long y = static_cast<long>(pos.y);
    const long h = static_cast<long>(_gridSize.height);
    // Outside the grid this answers -1, and the callers then leave both vectors alone.
    if (x < 0 || y < 0 || y >= h || x >= static_cast<long>(_gridSize.width)) return -1;
    return x * h + y;
}

// A position inside the grid indexes the vectors directly, so calculateVertexPoints must already
// have filled them for the current grid size.
Quad3 TiledGrid3D::getTile(const Vec2& pos) const {
    const long i = indexOf(pos);
    return i < 0 ? Quad3{} : _tiles[static_cast<size_t>(i)];
}

Quad3 TiledGrid3D::getOriginalTile(const Vec2& pos) const {
    const long i = indexOf(pos);
    return i < 0 ? Quad3{} : _originalTiles[static_cast<size_t>(i)];
}

void TiledGrid3D::setTile(const Vec2& pos, const Quad3& coords) {
    const long i = indexOf(pos);
    if (i >= 0) _tiles[static_cast<size_t>(i)] = coords;
}

void TiledGrid3D::reuse() {
    // While the reuse count is positive, the deformed tiles become the originals, so the next
    // effect starts from them. Each call uses up one count.
    if (_reuseGrid > 0) {
        _originalTiles = _tiles;
        --_reuseGrid;
    }
}

}  // namespace mg

/*
 * Keeps a grid of (width+1) x (height+1) vertices laid out a step apart from the rectangle's
 * corner, with a copy as the originals. indexOf maps a grid position to the flat arrays, one
 * column of height+1 vertices after another. The getters answer zero outside the grid, and
 * setVertex then does nothing. reuse makes the current vertices the new originals while the reuse
 * count is above zero.
 */
#include "engine/2d/grids/Grid3D.h"

#include <cstddef>

#include "engine/base/InitAutoreleased.h"

namespace mg {

Grid3D* Grid3D::create(const Size& gridSize) {
    return initAutoreleased(new Grid3D(), [&](auto* grid) { return grid->initWithSize(gridSize); });
}

Grid3D* Grid3D::create(const Size& gridSize, Texture2D* texture, bool flipped) {
    return initAutoreleased(new Grid3D(), [&](auto* grid) { return grid->initWithSize(gridSize, texture, flipped); });
}

Grid3D* Grid3D::create(const Size& gridSize, const Rect& rect) {
    return initAutoreleased(new Grid3D(), [&](auto* grid) { return grid->initWithSize(gridSize, rect); });
}

// Runs before any size is set, so the grid size and step are zero and one vertex sits at the
// rectangle's origin.
Grid3D::Grid3D() { calculateVertexPoints(); }

void Grid3D::calculateVertexPoints() {
    const int w = static_cast<int>(_gridSize.width);
    const int h = static_cast<int>(_gridSize.height);
    _vertices.clear();
    // x is the outer loop, so vertex (x, y) lands at x*(h+1)+y. With h = 2, vertex (1, 2) is at
    // index 5.
    for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y)
            _vertices.emplace_back(_gridRect.origin.x + x * _step.x, _gridRect.origin.y + y * _step.y, 0.0f);
    // The originals are what the effects start from, until reuse replaces them.
    _originalVertices = _vertices;
}

long Grid3D::indexOf(const Vec2& pos) const {
    // Positions are cut toward zero, so (1.7, 0) reads vertex (1, 0).
    const long x = static_cast<long>(pos.x);
    const long y = static_cast<long>(pos.y);
    const long h = static_cast<long>(_gridSize.height) + 1;
    // x may equal the width, because there is one more vertex than cells along each side.
    if (x < 0 || y < 0 || y >= h || x > static_cast<long>(_gridSize.width)) return -1;
    return x * h + y;
}

Vec3 Grid3D::getVertex(const Vec2& pos) const {
    const long i = indexOf(pos);
    return i < 0 ? Vec3::ZERO : _vertices[static_cast<size_t>(i)];
}

Vec3 Grid3D::getOriginalVertex(const Vec2& pos) const {
    const long i = indexOf(pos);
    return i < 0 ? Vec3::ZERO : _originalVertices[static_cast<size_t>(i)];
}

void Grid3D::setVertex(const Vec2& pos, const Vec3& vertex) {
    const long i = indexOf(pos);
    if (i >= 0) _vertices[static_cast<size_t>(i)] = vertex;
}

void Grid3D::reuse() {
    // Each reuse uses up one count; at zero the originals stay as they are.
    if (_reuseGrid > 0) {
        _originalVertices = _vertices;
        --_reuseGrid;
    }
}

}  // namespace mg

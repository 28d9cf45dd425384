/*
 * Vertex accessors over the target's grid. When getGrid is null or not a Grid3D, reads give
 * Vec3::ZERO and writes are dropped, so effects can run before a grid exists.
 */
#include "engine/actions/Grid3DAction.h"

#include "engine/2d/grids/Grid3D.h"

namespace mg {

GridBase* Grid3DAction::makeGrid(const Rect& rect) const { return Grid3D::create(_gridSize, rect); }

Grid3D* Grid3DAction::grid3D() { return dynamic_cast<Grid3D*>(getGrid()); }

Vec3 Grid3DAction::getVertex(const Vec2& pos) {
    Grid3D* grid = grid3D();
    return grid ? grid->getVertex(pos) : Vec3::ZERO;
}

Vec3 Grid3DAction::getOriginalVertex(const Vec2& pos) {
    Grid3D* grid = grid3D();
    return grid ? grid->getOriginalVertex(pos) : Vec3::ZERO;
}

void Grid3DAction::setVertex(const Vec2& pos, const Vec3& vertex) {
    if (Grid3D* grid = grid3D()) grid->setVertex(pos, vertex);
}

}  // namespace mg

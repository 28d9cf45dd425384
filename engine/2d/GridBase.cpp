/*
 * Lays a grid over a rectangle and then recomputes its vertices.
 */
#include "engine/2d/GridBase.h"

namespace mg {

bool GridBase::initWithSize(const Size& gridSize, const Rect& rect) {
    _gridSize = gridSize;
    _gridRect = rect;
    // Each step is a side over its cell count: 100 wide over 4 cells gives 25. A side with 0 cells
    // gets 0.
    _step = Vec2(gridSize.width > 0 ? rect.size.width / gridSize.width : 0,
                 gridSize.height > 0 ? rect.size.height / gridSize.height : 0);
    calculateVertexPoints();
    return true;
}

}  // namespace mg

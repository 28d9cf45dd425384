/*
 * Base behaviour of grid effects. Init checks the grid size, start attaches a grid to the NodeGrid
 * target, and helpers give random jitter and wave phases. getGrid only answers while the node the
 * action started on is still its target.
 */
#include "engine/actions/GridAction.h"

#include <cmath>
#include <cstdlib>

#include "engine/2d/grids/GridBase.h"
#include "engine/2d/grids/NodeGrid.h"
#include "engine/actions/ReverseTime.h"
#include "engine/base/Macros.h"

namespace mg {

bool GridAction::initWithDuration(float duration, const Size& gridSize) {
    const float w = gridSize.width, h = gridSize.height;
    MG_ASSERT_RETURN(w >= 0 && h >= 0 && w <= kMaxGridTiles && h <= kMaxGridTiles && w * h <= kMaxGridTiles,
                     "Invalid grid size: a negative side or more than 262144 tiles", false);
    ActionInterval::initWithDuration(duration);
    _gridSize = gridSize;
    return true;
}

GridBase* GridAction::getGrid() {
    NodeGrid* gridNode = _gridNodeTarget.get();
    return gridNode && gridNode == _target.get() ? gridNode->getGrid() : nullptr;
}

bool GridAction::canRunOn(Node* target) const {
    MG_ASSERT_RETURN(dynamic_cast<NodeGrid*>(target) != nullptr, "GridActions can only used on NodeGrid", false);
    return true;
}

// A grid marked for reuse must match this action's size and be active; reuse() is called on it and
// no new grid is made. Otherwise any active grid is switched off and replaced by a fresh one over
// the content size.
void GridAction::startWithTarget(Node* target) {
    if (!canRunOn(target) || !startOn(target)) return;
    auto* gridNode = static_cast<NodeGrid*>(target);
    _gridNodeTarget = gridNode;
    GridBase* grid = gridNode->getGrid();
    if (grid && grid->getReuseGrid() > 0) {
        MG_ASSERT(grid->isActive() && grid->getGridSize().width == _gridSize.width &&
                      grid->getGridSize().height == _gridSize.height,
                  "Invalid grid parameters!");
        grid->reuse();
        return;
    }
    if (grid && grid->isActive()) grid->setActive(false);
    grid = makeGrid(Rect(Vec2::ZERO, target->getContentSize()));
    gridNode->setGrid(grid);
    grid->setActive(true);
}

float GridAction::jitter(int range) {
    // For range 3, rand() % 6 gives 0 to 5, so the result is -3 to 2. The 2LL keeps the doubling
    // from overflowing int.
    return range > 0 ? static_cast<float>(std::rand() % (2LL * range) - range) : 0.0f;
}

void GridAction::shake(Vec3& v, int range, bool alongZ) {
    v.x += jitter(range);
    v.y += jitter(range);
    if (alongZ) v.z += jitter(range);
}

float GridAction::wavePhase(float time, unsigned int waves) {
    // Time 0.5 with 2 waves gives 2π.
    return time * static_cast<float>(M_PI) * static_cast<float>(waves) * 2;
}

ActionInterval* GridAction::reverse() const { return ReverseTime::create(clone()); }

}  // namespace mg

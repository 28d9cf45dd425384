#include "engine/actions/GridAction.h"

#include <cmath>
#include <cstdlib>

#include "engine/2d/GridBase.h"
#include "engine/2d/NodeGrid.h"
#include "engine/actions/ReverseTime.h"
#include "engine/base/Macros.h"

namespace mg {

bool GridAction::initWithDuration(float duration, const Size& gridSize) {
    ActionInterval::initWithDuration(duration);
    _gridSize = gridSize;
    return true;
}

GridBase* GridAction::getGrid() { return _target && _gridNodeTarget ? _gridNodeTarget->getGrid() : nullptr; }

void GridAction::startWithTarget(Node* target) {
    auto* gridNode = dynamic_cast<NodeGrid*>(target);
    MG_ASSERT_RETURN(gridNode != nullptr, "GridActions can only used on NodeGrid");
    if (!startOn(target)) return;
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
    return range > 0 ? static_cast<float>(std::rand() % (range * 2) - range) : 0.0f;
}

void GridAction::shake(Vec3& v, int range, bool alongZ) {
    v.x += jitter(range);
    v.y += jitter(range);
    if (alongZ) v.z += jitter(range);
}

float GridAction::wavePhase(float time, unsigned int waves) {
    return time * static_cast<float>(M_PI) * static_cast<float>(waves) * 2;
}

ActionInterval* GridAction::reverse() const { return ReverseTime::create(clone()); }

}  // namespace mg

#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec3.h"

namespace mg {
class GridBase;
class NodeGrid;

// An effect over the grid of a grid node: at start the node gets a new grid
// of the action's size (or keeps a grid marked for reuse).
class GridAction : public ActionInterval {
public:
    // The grid the effect works on: the target's, null before start.
    virtual GridBase* getGrid();
    const Size& getGridSize() const { return _gridSize; }

    void startWithTarget(Node* target) override;
    GridAction* clone() const override = 0;
    // The effect run backwards in time.
    ActionInterval* reverse() const override;

protected:
    GridAction() = default;
    bool initWithDuration(float duration, const Size& gridSize);
    // A new grid of the action's kind over the rectangle.
    virtual GridBase* makeGrid(const Rect& rect) const = 0;
    // A random whole offset in [-range, range); 0 for a range below 1.
    static float jitter(int range);
    // Moves v by a jitter along x and y, and along z too when alongZ.
    static void shake(Vec3& v, int range, bool alongZ);
    // The phase of a wave effect: t of the action times the waves, in radians.
    static float wavePhase(float time, unsigned int waves);

    Size _gridSize;
    NodeGrid* _gridNodeTarget = nullptr;
};

}  // namespace mg

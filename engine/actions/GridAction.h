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
    // The most tiles a grid may hold (512 x 512): more than any screen needs
    // (a 4K screen in cells of 8 pixels has 129,600), and few enough that a
    // frame over all of them stays short. Creation refuses a larger grid, a
    // negative side, or more rows or columns than this.
    static constexpr float kMaxGridTiles = 262144;

    // The grid the effect works on: the target's, null before start.
    virtual GridBase* getGrid();
    const Size& getGridSize() const { return _gridSize; }

    bool canRunOn(Node* target) const override;
    void startWithTarget(Node* target) override;
    GridAction* clone() const override = 0;
    // The effect run backwards in time.
    ActionInterval* reverse() const override;

protected:
    GridAction() = default;
    // False (an assertion) for a grid size beyond kMaxGridTiles.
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
    // The grid node the action started on; its grid is the action's while
    // it is still the target.
    WeakPtr<NodeGrid> _gridNodeTarget;
};

}  // namespace mg

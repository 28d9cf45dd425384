#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace mg {

// A grid over a node's picture: grid size in cells, the rectangle it covers
// and the step of one cell; active while an effect uses it, and reused by the
// next effect as many times as asked. The stand-in keeps the grid as data.
class GridBase : public Ref {
public:
    const Size& getGridSize() const { return _gridSize; }
    const Rect& getGridRect() const { return _gridRect; }
    const Vec2& getStep() const { return _step; }
    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }
    int getReuseGrid() const { return _reuseGrid; }
    void setReuseGrid(int reuseGrid) { _reuseGrid = reuseGrid; }

    // The next effect starts from the current state.
    virtual void reuse() = 0;

protected:
    GridBase() = default;
    bool initWithSize(const Size& gridSize, const Rect& rect);
    virtual void calculateVertexPoints() = 0;

    Size _gridSize;
    Rect _gridRect;
    Vec2 _step;
    bool _active = false;
    int _reuseGrid = 0;
};

}  // namespace mg

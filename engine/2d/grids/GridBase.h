#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/runtime/Director.h"

namespace mg {
class Node;
class Texture2D;

// A grid over a node's picture: grid size in cells, the rectangle it covers
// and the step of one cell; active while an effect uses it, and reused by the
// next effect as many times as asked. The stand-in keeps the grid as data:
// drawing through it only sets the director's projection.
class GridBase : public Ref {
public:
    // The most cells a grid may have (512 x 512), and the most along a side.
    static constexpr float MAX_CELLS = 262144;
    // True for a size with no negative (or NaN) side and at most MAX_CELLS cells.
    static bool isGridSizeAllowed(const Size& gridSize);

    // A grid over the director's window; null (an assertion) for a size that
    // is not allowed.
    static GridBase* create(const Size& gridSize);
    // A grid over the texture (the window when there is none).
    static GridBase* create(const Size& gridSize, Texture2D* texture, bool flipped);

    GridBase() = default;
    ~GridBase() override;

    bool initWithSize(const Size& gridSize);
    bool initWithSize(const Size& gridSize, Texture2D* texture, bool flipped);
    // Over the rectangle, with no texture.
    bool initWithSize(const Size& gridSize, const Rect& rect);

    const Size& getGridSize() const { return _gridSize; }
    // Takes an allowed size (else an assertion) and lays the cells out again
    // over the grid's rectangle.
    void setGridSize(const Size& gridSize);
    const Rect& getGridRect() const { return _gridRect; }
    const Vec2& getStep() const { return _step; }
    void setStep(const Vec2& step) { _step = step; }
    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }
    int getReuseGrid() const { return _reuseGrid; }
    void setReuseGrid(int reuseGrid) { _reuseGrid = reuseGrid; }
    bool isTextureFlipped() const { return _isTextureFlipped; }
    void setTextureFlipped(bool flipped) { _isTextureFlipped = flipped; }
    Texture2D* getTexture() const { return _texture; }

    // Drawing through the grid: before the target draws, an orthographic
    // projection of the window; after it, the director's projection again and
    // the blit.
    void beforeDraw();
    void afterDraw(Node* target);
    // The director's projection matrix becomes an orthographic one of the
    // window, its model-view matrix the identity.
    void set2DProjection();

    virtual void beforeBlit() {}
    virtual void afterBlit() {}
    virtual void blit() {}
    // The next effect starts from the current state.
    virtual void reuse() {}
    // Lays the cells out again from the grid size and step.
    virtual void calculateVertexPoints() {}

protected:
    Size _gridSize;
    Rect _gridRect;
    Vec2 _step;
    bool _active = false;
    int _reuseGrid = 0;
    bool _isTextureFlipped = false;
    Texture2D* _texture = nullptr;  // retained
    Director::Projection _directorProjection = Director::Projection::DEFAULT;
};

}  // namespace mg

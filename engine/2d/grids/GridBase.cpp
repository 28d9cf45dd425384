/*
 * Sets up grids over a texture, the window or a rectangle, checks their size, and wraps drawing
 * through a grid. The texture-or-window init measures the area, lays out the cells through the
 * rectangle init, and then swaps the texture it holds. beforeDraw saves the director's projection
 * and loads an orthographic one the size of the window. afterDraw puts the saved projection back
 * and runs the blit hooks, so each beforeDraw needs a matching afterDraw.
 */
#include "engine/2d/grids/GridBase.h"

#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/math/Mat4.h"
#include "engine/renderer/Texture2D.h"

namespace mg {

bool GridBase::isGridSizeAllowed(const Size& gridSize) {
    const float w = gridSize.width, h = gridSize.height;
    // NaN fails every comparison, so it is refused. 512 x 512 passes, but 513 x 512 has 262656
    // cells and does not.
    return w >= 0 && h >= 0 && w <= MAX_CELLS && h <= MAX_CELLS && w * h <= MAX_CELLS;
}

GridBase* GridBase::create(const Size& gridSize) {
    return initAutoreleased(new GridBase(), [&](GridBase* grid) { return grid->initWithSize(gridSize); });
}

GridBase* GridBase::create(const Size& gridSize, Texture2D* texture, bool flipped) {
    return initAutoreleased(new GridBase(),
                            [&](GridBase* grid) { return grid->initWithSize(gridSize, texture, flipped); });
}

GridBase::~GridBase() { MG_SAFE_RELEASE(_texture); }

bool GridBase::initWithSize(const Size& gridSize) { return initWithSize(gridSize, nullptr, false); }

bool GridBase::initWithSize(const Size& gridSize, Texture2D* texture, bool flipped) {
    // With no texture, the grid covers the window in pixels.
    const Size size = texture ? texture->getContentSize() : Director::getInstance()->getWinSizeInPixels();
    // A size that is refused returns here, before the texture or the flip changes.
    if (!initWithSize(gridSize, Rect(Vec2::ZERO, size))) return false;
    // Retaining the new texture and releasing the old is skipped when it is the same texture.
    if (texture != _texture) {
        MG_SAFE_RETAIN(texture);
        MG_SAFE_RELEASE(_texture);
        _texture = texture;
    }
    _isTextureFlipped = flipped;
    return true;
}

bool GridBase::initWithSize(const Size& gridSize, const Rect& rect) {
    // The size check comes before any field changes, so a refused size leaves the grid as it was.
    MG_ASSERT_RETURN(isGridSizeAllowed(gridSize), "Invalid grid size: a negative side or more than 262144 tiles",
                     false);
    _gridSize = gridSize;
    _gridRect = rect;
    // A 640-wide rectangle over 4 cells gives a step of 160. A side with 0 cells gets 0 instead of
    // a division by zero.
    _step = Vec2(gridSize.width > 0 ? rect.size.width / gridSize.width : 0,
                 gridSize.height > 0 ? rect.size.height / gridSize.height : 0);
    calculateVertexPoints();
    return true;
}

// Keeps the current rectangle; only the cells and step are laid out again.
void GridBase::setGridSize(const Size& gridSize) { initWithSize(gridSize, _gridRect); }

void GridBase::beforeDraw() {
    // Saved so that afterDraw can restore it.
    _directorProjection = Director::getInstance()->getProjection();
    set2DProjection();
}

void GridBase::afterDraw(Node* target) {
    (void)target;
    // The projection is restored before the blit, so the blit draws under the director's own
    // projection.
    Director::getInstance()->setProjection(_directorProjection);
    beforeBlit();
    blit();
    afterBlit();
}

void GridBase::set2DProjection() {
    Director* director = Director::getInstance();
    const Size size = director->getWinSizeInPixels();
    Mat4 ortho;
    // Maps 0 to width and 0 to height in window pixels, with depth from -1 to 1.
    Mat4::createOrthographicOffCenter(0, size.width, 0, size.height, -1, 1, &ortho);
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION, ortho);
    director->loadIdentityMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
}

}  // namespace mg

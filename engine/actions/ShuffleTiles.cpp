/*
 * Moves tiles to shuffled places. startWithTarget draws an order from the seed through
 * shuffledTiles. getDelta turns a tile's column and row into an index, reads that tile's place,
 * and splits the place back into a column and row offset. update moves each tile's corners by that
 * offset times progress, in grid steps.
 */
#include "engine/actions/ShuffleTiles.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

ShuffleTiles* ShuffleTiles::create(float duration, const Size& gridSize, unsigned int seed) {
    return initAutoreleased(new ShuffleTiles(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, seed);
    });
}

bool ShuffleTiles::initWithDuration(float duration, const Size& gridSize, unsigned int seed) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _seed = seed;
    return true;
}

ShuffleTiles* ShuffleTiles::clone() const { return create(_duration, _gridSize, _seed); }

Size ShuffleTiles::getDelta(const Size& pos) const {
    const auto h = static_cast<unsigned int>(_gridSize.height);
    // For example, with height 4 the tile at column 2, row 1 has index 9.
    const long index = static_cast<long>(pos.width * _gridSize.height + pos.height);
    // A zero height, an index out of range, or an order not yet drawn before the first start gives
    // a zero delta, so the tile stays put.
    if (h == 0 || index < 0 || index >= static_cast<long>(_tilesOrder.size())) return Size::ZERO;
    const unsigned int place = _tilesOrder[static_cast<size_t>(index)];
    // Place 13 with height 4 is column 3, row 1, so from (2, 1) the delta is (1, 0).
    return Size(static_cast<float>(place / h) - pos.width, static_cast<float>(place % h) - pos.height);
}

void ShuffleTiles::startWithTarget(Node* target) {
    GridAction::startWithTarget(target);
    // Redrawn on every start.
    _tilesOrder = shuffledTiles(_seed);
}

void ShuffleTiles::update(float time) {
    if (!getGrid()) return;
    const Vec2 step = getGrid()->getStep();
    forEachTile([&](int x, int y) {
        const Size delta = getDelta(Size(static_cast<float>(x), static_cast<float>(y)));
        // At time 1 a tile has moved its full delta, with each tile unit converted to pixels
        // through the grid step.
        const Vec3 move(delta.width * time * step.x, delta.height * time * step.y, 0);
        moveCorners(Vec2(x, y), [&move](Vec3& corner) { corner += move; });
    });
}

}  // namespace mg

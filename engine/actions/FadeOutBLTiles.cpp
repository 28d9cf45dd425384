/*
 * Scores each tile by comparing the sum of its grid coordinates with the grid size, which shrinks
 * linearly as time runs from 0 to 1.
 */
#include "engine/actions/FadeOutBLTiles.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

FadeOutBLTiles* FadeOutBLTiles::create(float duration, const Size& gridSize) {
    return initAutoreleased(new FadeOutBLTiles(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize);
    });
}

FadeOutBLTiles* FadeOutBLTiles::clone() const { return create(_duration, _gridSize); }

float FadeOutBLTiles::testFunc(const Size& pos, float time) {
    const Vec2 n = Vec2(_gridSize.width, _gridSize.height) * (1.0f - time);
    // The origin tile returns 1 directly, so the ratio never divides by zero.
    if (pos.width + pos.height == 0) return 1.0f;
    // Example: on a 10x10 grid at time 0.5, tile (4,3) gives (10/7)^6, about 8.5, and tile (8,7)
    // gives (10/15)^6, about 0.088.
    return std::pow((n.x + n.y) / (pos.width + pos.height), 6.0f);
}

}  // namespace mg

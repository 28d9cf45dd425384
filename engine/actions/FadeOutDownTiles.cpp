/*
 * Scores each tile by its row alone, comparing it with the grid height scaled down by the elapsed
 * time, so every tile in a row gets the same value.
 */
#include "engine/actions/FadeOutDownTiles.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

FadeOutDownTiles* FadeOutDownTiles::create(float duration, const Size& gridSize) {
    return initAutoreleased(new FadeOutDownTiles(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize);
    });
}

FadeOutDownTiles* FadeOutDownTiles::clone() const { return create(_duration, _gridSize); }

float FadeOutDownTiles::testFunc(const Size& pos, float time) {
    const float n = _gridSize.height * (1.0f - time);
    // Row 0 returns 1 directly, so the ratio never divides by zero.
    if (pos.height == 0) return 1.0f;
    // Example: with grid height 8 at time 0.25, n is 6, so row 3 gives 2^6 = 64 and row 8 gives
    // 0.75^6, about 0.18.
    return std::pow(n / pos.height, 6.0f);
}

}  // namespace mg

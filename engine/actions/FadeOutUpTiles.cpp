/*
 * Scores tiles by row against a front that rises with time and shrinks them in height only.
 * FadeOutTRTiles's update then turns them off, shrinks them or restores them.
 */
#include "engine/actions/FadeOutUpTiles.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

FadeOutUpTiles* FadeOutUpTiles::create(float duration, const Size& gridSize) {
    return initAutoreleased(new FadeOutUpTiles(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize);
    });
}

FadeOutUpTiles* FadeOutUpTiles::clone() const { return create(_duration, _gridSize); }

float FadeOutUpTiles::testFunc(const Size& pos, float time) {
    const float n = _gridSize.height * time;
    if (n == 0.0f) return 1.0f;
    // With 8 rows at time 0.5 the front is 4, so row 2 scores (2/4)^6 ≈ 0.016 and is nearly gone.
    return std::pow(pos.height / n, 6.0f);
}

void FadeOutUpTiles::transformTile(const Vec2& pos, float distance) {
    if (!getGrid()) return;
    const float dy = getGrid()->getStep().y * ((1 - distance) / 2);
    Quad3 coords = getOriginalTile(pos);
    coords.bl.y += dy;
    coords.br.y += dy;
    coords.tl.y -= dy;
    coords.tr.y -= dy;
    setTile(pos, coords);
}

}  // namespace mg

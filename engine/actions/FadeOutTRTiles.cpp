/*
 * Fades a tiled grid out along a diagonal front. Each update scores every tile with testFunc, then
 * turns the tile off, shrinks it about its centre or restores its original quad. Subclasses swap
 * only the score and the shrink, and reuse update and the on/off helpers.
 */
#include "engine/actions/FadeOutTRTiles.h"

#include <cmath>

#include "engine/base/InitAutoreleased.h"

namespace mg {

FadeOutTRTiles* FadeOutTRTiles::create(float duration, const Size& gridSize) {
    return initAutoreleased(new FadeOutTRTiles(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize);
    });
}

FadeOutTRTiles* FadeOutTRTiles::clone() const { return create(_duration, _gridSize); }

// With a 10 x 10 grid at time 0.5 the front is 10, so tile (3,4) scores (7/10)^6 ≈ 0.12 and
// shrinks. At time 0 every tile stays whole rather than dividing by zero.
float FadeOutTRTiles::testFunc(const Size& pos, float time) {
    const Vec2 n = Vec2(_gridSize.width, _gridSize.height) * time;
    if (n.x + n.y == 0.0f) return 1.0f;
    return std::pow((pos.width + pos.height) / (n.x + n.y), 6.0f);
}

void FadeOutTRTiles::turnOnTile(const Vec2& pos) { setTile(pos, getOriginalTile(pos)); }

void FadeOutTRTiles::turnOffTile(const Vec2& pos) { setTile(pos, Quad3{}); }

void FadeOutTRTiles::transformTile(const Vec2& pos, float distance) {
    if (!getGrid()) return;
    const Vec2 step = getGrid()->getStep() * ((1 - distance) / 2);
    Quad3 coords = getOriginalTile(pos);
    coords.bl += Vec3(step.x, step.y, 0);
    coords.br += Vec3(-step.x, step.y, 0);
    coords.tl += Vec3(step.x, -step.y, 0);
    coords.tr += Vec3(-step.x, -step.y, 0);
    setTile(pos, coords);
}

void FadeOutTRTiles::update(float time) {
    forEachTile([&](int x, int y) {
        const Vec2 pos(x, y);
        const float distance = testFunc(Size(pos.x, pos.y), time);
        if (distance == 0)
            turnOffTile(pos);
        else if (distance < 1)
            transformTile(pos, distance);
        else
            turnOnTile(pos);
    });
}

}  // namespace mg

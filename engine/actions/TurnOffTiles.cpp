/*
 * Hides a grid's tiles in a seeded random order drawn at start; each update turns off the first
 * time-times-count tiles of that order and restores the rest, so going back in time turns tiles on
 * again.
 */
#include "engine/actions/TurnOffTiles.h"

#include "engine/base/InitAutoreleased.h"

namespace mg {

TurnOffTiles* TurnOffTiles::create(float duration, const Size& gridSize) { return create(duration, gridSize, 0); }

TurnOffTiles* TurnOffTiles::create(float duration, const Size& gridSize, unsigned int seed) {
    return initAutoreleased(new TurnOffTiles(), [&](auto* action) {
        return action->initWithDuration(duration, gridSize, seed);
    });
}

bool TurnOffTiles::initWithDuration(float duration, const Size& gridSize, unsigned int seed) {
    if (!GridAction::initWithDuration(duration, gridSize)) return false;
    _seed = seed;
    return true;
}

TurnOffTiles* TurnOffTiles::clone() const { return create(_duration, _gridSize, _seed); }

void TurnOffTiles::turnOnTile(const Vec2& pos) { setTile(pos, getOriginalTile(pos)); }

// An empty quad collapses the tile to a single point.
void TurnOffTiles::turnOffTile(const Vec2& pos) { setTile(pos, Quad3{}); }

void TurnOffTiles::startWithTarget(Node* target) {
    GridAction::startWithTarget(target);
    _tilesOrder = shuffledTiles(_seed);
}

void TurnOffTiles::update(float time) {
    const auto h = static_cast<unsigned int>(_gridSize.height);
    if (h == 0) return;
    // With 12 tiles and time 0.5, off is 6, so the first six tiles of the order are off; the cast
    // truncates.
    const auto off = static_cast<size_t>(time * static_cast<float>(_tilesOrder.size()));
    for (size_t i = 0; i < _tilesOrder.size(); ++i) {
        const unsigned int tile = _tilesOrder[i];
        // Tile numbers are x * height + y: with a height of 4, tile 9 is at x 2, y 1.
        const Vec2 pos(static_cast<float>(tile / h), static_cast<float>(tile % h));
        if (i < off)
            turnOffTile(pos);
        else
            turnOnTile(pos);
    }
}

}  // namespace mg

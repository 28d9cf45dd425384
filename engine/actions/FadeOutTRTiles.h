#pragma once
#include "engine/actions/TiledGrid3DAction.h"

namespace mg {

// Fades the tiles out from the bottom-left towards the top-right: each tile
// shrinks and vanishes as the front passes it.
class FadeOutTRTiles : public TiledGrid3DAction {
public:
    static FadeOutTRTiles* create(float duration, const Size& gridSize);

    // How far the front is from the tile at pos at the time: 0 turns it off,
    // below 1 shrinks it, 1 or more leaves it whole.
    virtual float testFunc(const Size& pos, float time);
    void turnOnTile(const Vec2& pos);
    void turnOffTile(const Vec2& pos);
    // Shrinks the tile towards its centre by 1 - distance.
    virtual void transformTile(const Vec2& pos, float distance);

    FadeOutTRTiles* clone() const override;
    void update(float time) override;

    FadeOutTRTiles() = default;
};

}  // namespace mg

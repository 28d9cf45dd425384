#pragma once
#include "engine/actions/FadeOutTRTiles.h"

namespace mg {

// Fades the tiles out from the bottom up; tiles shrink in height only.
class FadeOutUpTiles : public FadeOutTRTiles {
public:
    static FadeOutUpTiles* create(float duration, const Size& gridSize);

    float testFunc(const Size& pos, float time) override;
    void transformTile(const Vec2& pos, float distance) override;
    FadeOutUpTiles* clone() const override;

    FadeOutUpTiles() = default;
};

}  // namespace mg

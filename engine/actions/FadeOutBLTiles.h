#pragma once
#include "engine/actions/FadeOutTRTiles.h"

namespace mg {

// Fades the tiles out from the top-right towards the bottom-left.
class FadeOutBLTiles : public FadeOutTRTiles {
public:
    static FadeOutBLTiles* create(float duration, const Size& gridSize);

    float testFunc(const Size& pos, float time) override;
    FadeOutBLTiles* clone() const override;

    FadeOutBLTiles() = default;
};

}  // namespace mg

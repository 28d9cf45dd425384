#pragma once
#include "engine/actions/FadeOutUpTiles.h"

namespace mg {

// Fades the tiles out from the top down.
class FadeOutDownTiles : public FadeOutUpTiles {
public:
    static FadeOutDownTiles* create(float duration, const Size& gridSize);

    float testFunc(const Size& pos, float time) override;
    FadeOutDownTiles* clone() const override;

    FadeOutDownTiles() = default;
};

}  // namespace mg

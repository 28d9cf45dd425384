#pragma once
#include "engine/actions/TiledGrid3DAction.h"

namespace mg {

// Slides the columns out of the screen, alternately down and up.
class SplitCols : public TiledGrid3DAction {
public:
    static SplitCols* create(float duration, unsigned int cols);

    SplitCols* clone() const override;
    void update(float time) override;

    SplitCols() = default;
    bool initWithDuration(float duration, unsigned int cols);

protected:
    unsigned int _cols = 0;
};

}  // namespace mg

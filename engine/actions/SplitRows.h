#pragma once
#include "engine/actions/TiledGrid3DAction.h"

namespace mg {

// Slides the rows out of the screen, alternately left and right.
class SplitRows : public TiledGrid3DAction {
public:
    static SplitRows* create(float duration, unsigned int rows);

    SplitRows* clone() const override;
    void update(float time) override;

    SplitRows() = default;
    bool initWithDuration(float duration, unsigned int rows);

protected:
    unsigned int _rows = 0;
};

}  // namespace mg

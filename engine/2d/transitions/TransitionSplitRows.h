#pragma once
#include "engine/2d/transitions/TransitionSplitCols.h"

namespace mg {

// As the column split, in rows.
class TransitionSplitRows : public TransitionSplitCols {
public:
    static TransitionSplitRows* create(float duration, Scene* scene);

    // Splits into three rows over half the duration.
    ActionInterval* action() override;
};

}  // namespace mg

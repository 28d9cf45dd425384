#pragma once
#include "engine/actions/ActionInstant.h"

namespace mg {

// Ends the grid effect of a grid node: its grid goes inactive.
class StopGrid : public ActionInstant {
public:
    static StopGrid* create();

    void startWithTarget(Node* target) override;
    StopGrid* clone() const override;
    StopGrid* reverse() const override;

    StopGrid() = default;
};

}  // namespace mg

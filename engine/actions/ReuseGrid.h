#pragma once
#include "engine/actions/ActionInstant.h"

namespace mg {

// Marks the active grid of a grid node for reuse by the next effects.
class ReuseGrid : public ActionInstant {
public:
    static ReuseGrid* create(int times);

    void startWithTarget(Node* target) override;
    ReuseGrid* clone() const override;
    ReuseGrid* reverse() const override;

    ReuseGrid() = default;
    bool initWithTimes(int times);

protected:
    int _times = 0;
};

}  // namespace mg

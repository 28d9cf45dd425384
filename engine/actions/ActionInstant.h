#pragma once
#include "engine/actions/FiniteTimeAction.h"

namespace mg {

// An action that happens at once: its first step calls update(1) and it is
// done. A composite that drives it through update also finds it done after.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Marks the action done; subclasses act, then call this.
    void update(float time) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    ActionInstant() = default;

    bool _done = false;
};

}  // namespace mg

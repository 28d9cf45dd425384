/*
 * Declares ReverseTime, an interval action that wraps one finite-time action, held in _other, and
 * overrides the clone, reverse, start, stop, update, contains and canRunOn hooks of
 * ActionInterval.
 */
#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Runs an action backwards in time.
class ReverseTime : public ActionInterval {
public:
    static ReverseTime* create(FiniteTimeAction* action);

    ReverseTime* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    bool contains(const Action* action) const override;
    bool canRunOn(Node* target) const override;

    ReverseTime() = default;
    ~ReverseTime() override;
    bool initWithAction(FiniteTimeAction* action);

protected:
    FiniteTimeAction* _other = nullptr;  // retained
};

}  // namespace mg

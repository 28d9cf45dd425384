#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Runs an action a number of times; the inner action is restarted at each
// turn and ends at its final state.
class Repeat : public ActionInterval {
public:
    // The most turns one update runs, counted over this Repeat and every
    // Repeat nested in it: a Repeat of an instant action (all of its turns in
    // one step) is refused a count above it, and an update that is due more
    // turns leaves the rest to the next ones.
    static constexpr unsigned int kMaxTurnsPerUpdate = 10000;

    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    FiniteTimeAction* getInnerAction() const { return _innerAction; }
    // Retains the new action and releases the old one; refuses an action
    // that holds this one, and an instant action when the count is above
    // kMaxTurnsPerUpdate.
    void setInnerAction(FiniteTimeAction* action);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    bool isDone() const override { return _total == _times; }
    bool contains(const Action* action) const override;
    bool canRunOn(Node* target) const override;

    Repeat() = default;
    ~Repeat() override;
    bool initWithAction(FiniteTimeAction* action, unsigned int times);

protected:
    unsigned int _times = 0;
    unsigned int _total = 0;
    float _nextDt = 0.0f;
    bool _actionInstant = false;
    FiniteTimeAction* _innerAction = nullptr;  // retained
};

}  // namespace mg

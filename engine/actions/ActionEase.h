#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

// Runs an interval action with another rate of progress: the elapsed
// fraction goes through an easing curve before it reaches the inner action.
class ActionEase : public ActionInterval {
public:
    ActionInterval* getInnerAction() const { return _inner; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    bool contains(const Action* action) const override;
    bool canRunOn(Node* target) const override;

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

    ~ActionEase() override;
    bool initWithAction(ActionInterval* action);

protected:
    ActionEase() = default;
    // Makes an ease of class E around action, with the further arguments of
    // E's initWithAction (a rate, a period); null when action is null.
    template <class E, class... Args>
    static E* make(ActionInterval* action, Args... args) {
        return initAutoreleased(new E(), [&](auto* ease) { return ease->initWithAction(action, args...); });
    }
    // The inner action's clone and reverse, for the subclasses.
    ActionInterval* innerClone() const;
    ActionInterval* innerReverse() const;

    ActionInterval* _inner = nullptr;  // retained
};

}  // namespace mg

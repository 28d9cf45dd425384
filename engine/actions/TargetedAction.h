#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Runs an action on another node than the one running this action.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);

    Node* getForcedTarget() const { return _forcedTarget; }
    // Retains the new target and releases the old one.
    void setForcedTarget(Node* forcedTarget);

    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    bool contains(const Action* action) const override;
    // The inner action runs on the forced target.
    bool canRunOn(Node* target) const override;

    TargetedAction() = default;
    ~TargetedAction() override;
    bool initWithTarget(Node* target, FiniteTimeAction* action);

protected:
    FiniteTimeAction* _action = nullptr;  // retained
    Node* _forcedTarget = nullptr;  // retained
};

}  // namespace mg

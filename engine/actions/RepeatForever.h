#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Runs an interval action again and again; never done.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    ActionInterval* getInnerAction() const { return _innerAction; }
    // Retains the new action and releases the old one; refuses an action
    // that holds this one.
    void setInnerAction(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    bool contains(const Action* action) const override;
    bool canRunOn(Node* target) const override;

    RepeatForever() = default;
    ~RepeatForever() override;
    bool initWithAction(ActionInterval* action);

protected:
    ActionInterval* _innerAction = nullptr;  // retained
};

}  // namespace mg

#pragma once
#include "engine/actions/ActionInterval.h"

namespace mg {

// Runs an interval action again and again; never done.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    ActionInterval* getInnerAction() const { return _innerAction; }
    // Retains the new action and releases the old one.
    void setInnerAction(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    RepeatForever() = default;
    ~RepeatForever() override;
    bool initWithAction(ActionInterval* action);

protected:
    ActionInterval* _innerAction = nullptr;  // retained
};

}  // namespace mg

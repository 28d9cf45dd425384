#pragma once
#include "engine/2d/nodes/Action.h"

namespace mg {
class ActionInterval;

// Runs an interval action faster or slower: each step hands the inner action
// the frame's delta times the speed.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _innerAction; }
    // Retains the new action and releases the old one; refuses an action
    // that holds this one.
    void setInnerAction(ActionInterval* action);

    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    bool contains(const Action* action) const override;
    bool canRunOn(Node* target) const override;

    Speed() = default;
    ~Speed() override;
    bool initWithAction(ActionInterval* action, float speed);

protected:
    float _speed = 1.0f;
    ActionInterval* _innerAction = nullptr;
};

}  // namespace mg

#pragma once
#include <functional>

#include "engine/actions/ActionInstant.h"

namespace mg {

// An instant action that calls a function when it runs. Without a function
// it sends the script engine a CallFunc event (kind 2) with itself and its
// target, so a script handler filed for the action is called.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);

    virtual void execute();
    // An object the callback belongs to, kept alive while the action lives.
    Ref* getTargetCallback() const { return _selectorTarget; }
    // Retains the new object and releases the old one.
    void setTargetCallback(Ref* selectorTarget);
    void update(float time) override;
    CallFunc* reverse() const override;
    CallFunc* clone() const override;

protected:
    CallFunc() = default;
    ~CallFunc() override;
    bool initWithFunction(const std::function<void()>& func);

    std::function<void()> _function;
    Ref* _selectorTarget = nullptr;
};

}  // namespace mg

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
    void update(float time) override;
    CallFunc* reverse() const override;
    CallFunc* clone() const override;

protected:
    CallFunc() = default;
    bool initWithFunction(const std::function<void()>& func);

    std::function<void()> _function;
};

}  // namespace mg

#pragma once
#include <functional>

#include "engine/actions/CallFunc.h"

namespace mg {

// A CallFunc whose function receives the action's target.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);

    void execute() override;
    CallFuncN* clone() const override;

protected:
    CallFuncN() = default;
    bool initWithFunction(const std::function<void(Node*)>& func);

    std::function<void(Node*)> _functionN;
};

}  // namespace mg

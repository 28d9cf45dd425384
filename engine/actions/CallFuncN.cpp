#include "engine/actions/CallFuncN.h"

namespace mg {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    auto* action = new CallFuncN();
    action->initWithFunction(func);
    action->autorelease();
    return action;
}

bool CallFuncN::initWithFunction(const std::function<void(Node*)>& func) {
    _functionN = func;
    return true;
}

void CallFuncN::execute() {
    if (_functionN)
        _functionN(_target);
    else
        CallFunc::execute();
}

CallFuncN* CallFuncN::clone() const { return create(_functionN); }

}  // namespace mg

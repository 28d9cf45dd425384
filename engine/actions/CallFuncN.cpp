/*
 * Lets a CallFunc call a function that receives the action's target instead of one that takes no
 * arguments.
 */
#include "engine/actions/CallFuncN.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"

namespace mg {

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    return initAutoreleased(new CallFuncN(), [&](auto* action) { return action->initWithFunction(func); });
}

bool CallFuncN::initWithFunction(const std::function<void(Node*)>& func) {
    _functionN = func;
    return true;
}

void CallFuncN::execute() {
    // Without its own function it falls back to CallFunc's behaviour: the plain function, or the
    // script event.
    if (_functionN)
        _functionN(_target.get());
    else
        CallFunc::execute();
}

CallFuncN* CallFuncN::clone() const { return create(_functionN); }

}  // namespace mg

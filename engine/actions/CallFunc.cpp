/*
 * An instant action that, on update, calls a stored function or, when none is set, sends a
 * CallFunc event to the script engine. It also holds a retained object set with setTargetCallback,
 * which is released when the action is destroyed.
 */
#include "engine/actions/CallFunc.h"

#include "engine/2d/nodes/Node.h"
#include "engine/base/InitAutoreleased.h"
#include "engine/base/Macros.h"
#include "engine/base/RefHold.h"
#include "engine/base/ReplaceRetained.h"
#include "engine/base/ScriptSupport.h"

namespace mg {

CallFunc* CallFunc::create(const std::function<void()>& func) {
    return initAutoreleased(new CallFunc(), [&](auto* action) { return action->initWithFunction(func); });
}

CallFunc::~CallFunc() { MG_SAFE_RELEASE(_selectorTarget); }

void CallFunc::setTargetCallback(Ref* selectorTarget) {
    replaceRetained(_selectorTarget, selectorTarget);
}

bool CallFunc::initWithFunction(const std::function<void()>& func) {
    _function = func;
    return true;
}

void CallFunc::execute() {
    RefHold hold(this);  // the function may drop the last reference to the action
    // A set function wins. The script event goes out only when no function is set and a script
    // engine exists.
    if (_function) {
        _function();
        return;
    }
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) {
        ObjectValueRecord data(this, _target.get());
        EngineEventRecord record(EngineEventKind::CallFunc, &data);
        engine->dispatchScriptEvent(&record);
    }
}

void CallFunc::update(float time) {
    ActionInstant::update(time);
    execute();
}

CallFunc* CallFunc::reverse() const { return clone(); }

// Only the function is copied; the object set with setTargetCallback is not carried over to the
// clone.
CallFunc* CallFunc::clone() const { return create(_function); }

}  // namespace mg

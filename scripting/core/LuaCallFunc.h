#pragma once
#include <functional>

#include "engine/actions/CallFuncN.h"

namespace mg {

// The instant action that scripts create with "mg.CallFunc" create: running it
// calls the callback with the executing action and its target; the callback
// calls the Lua function filed for that action (HandlerType::CallFuncAction).
class LuaCallFunc : public CallFuncN {
public:
    using Callback = std::function<void(void* action, Node* target)>;

    static LuaCallFunc* create(const Callback& callback);
    LuaCallFunc() = default;
    // Drops the action's handlers, also when it never reached Lua.
    ~LuaCallFunc() override;

    bool initWithCallback(const Callback& callback);
    void execute() override;
    // A copy with the same callback and a new handler id for the same Lua
    // function; null when this action has no Lua function filed.
    LuaCallFunc* clone() const override;

private:
    Callback _callback;
};

}  // namespace mg

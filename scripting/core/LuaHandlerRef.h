#pragma once
#include <memory>

#include "scripting/core/LuaEngine.h"

namespace mg {

// A Lua function (handler id) owned by an engine callback that captures a
// shared pointer to it: the function is released when the last copy of the
// callback goes (replaced, cleared, or dropped with its engine object).
class LuaHandlerRef {
public:
    static std::shared_ptr<LuaHandlerRef> create(int handler) { return std::make_shared<LuaHandlerRef>(handler); }
    explicit LuaHandlerRef(int handler) : _handler(handler) {}
    ~LuaHandlerRef();
    LuaHandlerRef(const LuaHandlerRef&) = delete;
    LuaHandlerRef& operator=(const LuaHandlerRef&) = delete;

    int handler() const { return _handler; }
    // Calls the function with what push pushes (inside the call, see
    // LuaStack::callHandlerWith), then releases it: a later call finds no
    // function.
    template <class Push>
    void callOnce(Push&& push) {
        LuaEngine::getInstance()->getStack()->callHandlerWith(_handler, push);
        release();
    }

private:
    void release();

    int _handler;
    bool _released = false;
};

}  // namespace mg

#pragma once
#include <memory>

#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"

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
    // The handler for a call now, else 0: until it is released, and for one
    // filed under an object (installFiled) only while it is still filed
    // there (see FiledHandler), so that a callback whose handler was removed
    // with the object's handlers is silent.
    int current() const;
    // For a callback that an object keeps and may replace (a widget's
    // listener, a console command): install(ref) hands the object a callback
    // that holds ref, and the handler is filed under the object with a
    // custom type (the place and type of the one it replaced, when its
    // callback went meanwhile). When the last copy of the callback goes, the
    // pair leaves the object's handlers and the function is released.
    template <class Install>
    static void installFiled(void* object, int handler, Install&& install) {
        auto ref = create(handler);
        ref->_filedUnder = object;
        ScriptHandlerMgr::Placement placement(object, handler);
        install(ref);
        placement.file();
    }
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
    void* _filedUnder = nullptr;
};

}  // namespace mg

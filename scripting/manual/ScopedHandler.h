#pragma once
#include <lua.hpp>

#include "scripting/core/tolua_fix.h"

// A Lua function stored as a handler id for a binding call: released when the
// guard goes (a Lua error unwinding the call included) unless it was kept.
class ScopedHandler {
public:
    ScopedHandler(lua_State* L, int index) : _state(L), _handler(toluafix_store_function(L, index, 0)) {}
    ~ScopedHandler() {
        if (_handler) toluafix_remove_function(_state, _handler);
    }
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

    int handler() const { return _handler; }
    // Hands the id over to whoever keeps the function from now on.
    int keep() {
        const int handler = _handler;
        _handler = 0;
        return handler;
    }

private:
    lua_State* _state;
    int _handler;
};

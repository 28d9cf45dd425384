#pragma once
// What the extension module's hand-written bindings share with other modules.
#include <lua.hpp>

#include <optional>

#include "scripting/manual/ScopedHandler.h"

namespace mg::extension {
class Control;
}

// The Lua function at functionIndex stored under a handler id of its own for
// each of the nine low bits set in mask (other bits store nothing). file()
// hands them to the control's kinds, one id per kind (so that dropping one
// kind leaves the others working); ids not filed are released when it goes.
// Stored before the control is taken, so that no Lua heap allocation comes
// between taking it and filing.
class ControlEventHandlers {
public:
    ControlEventHandlers(lua_State* L, int functionIndex, int mask);
    void file(mg::extension::Control* control);

private:
    static constexpr int kBits = 9;
    std::optional<ScopedHandler> _handlers[kBits];
};

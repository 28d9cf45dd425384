#pragma once
// What the extension module's hand-written bindings share with other modules.
#include <lua.hpp>

namespace mg::extension {
class Control;
}

// Files the Lua function at functionIndex on the control under the kind of
// each of the nine low bits set in mask, with one handler id per kind (so
// that dropping one kind leaves the others working); other bits file nothing.
void bindControlEventHandlers(lua_State* L, int functionIndex, mg::extension::Control* control, int mask);

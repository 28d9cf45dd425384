#pragma once
#include <lua.hpp>

namespace mgtest {

// Adds to the global table "mgtest" what drives the engine as native code or
// a platform would: functions scheduled on nodes, free-standing timers, and
// the path of the runner itself (to run a file again in a new process).
void registerEngineKit(lua_State* L);

}  // namespace mgtest

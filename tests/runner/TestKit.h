#pragma once
#include <lua.hpp>

namespace mgtest {

// Registers the global table "mgtest" that test files use: stepping frames,
// reading captured log lines, temporary folders, and the loader operations
// of the script engine.
void registerTestKit(lua_State* L);

// Removes the temporary folders handed out by mgtest.tmpdir.
void removeTempDirs();

}  // namespace mgtest

#pragma once
#include <lua.hpp>

#include <string>
#include <vector>

namespace mgtest {

// Collects the script errors reported while a test file runs: the lines of
// the engine's error log ("[LUA ERROR] ...") and the messages handed to the
// scripts' "__G__TRACKBACK__". Those reported inside mgtest.expectError are
// that call's to check; every other one fails the file.
class ScriptErrorWatch {
public:
    // Watches the log and the state's error hook, and adds expectError to
    // the "mgtest" table.
    static void start(lua_State* L);
    // Counts it as an error when the file escaped the watch of the hook
    // (a hook set with rawset, _G's metatable replaced).
    static void checkHookWatched(lua_State* L);
    // Stops watching the log. What was reported stays.
    static void stop();
    // The errors reported outside mgtest.expectError, oldest first.
    static const std::vector<std::string>& unexpected();
};

}  // namespace mgtest

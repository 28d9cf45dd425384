#pragma once
#include <lua.hpp>

#include <string>
#include <vector>

namespace mgtest {

// Collects the script errors reported while a test file runs, where the
// engine reports them: the lines of its error log ("[LUA ERROR] ...") and the
// errors its calls into Lua hand to the scripts' "__G__TRACKBACK__". The
// scripts' globals play no part, so a file may set a metatable on _G. Those
// reported inside mgtest.expectError are that call's to check; every other
// one fails the file.
class ScriptErrorWatch {
public:
    // Watches the log and the errors handed to the hook, and adds
    // expectError to the "mgtest" table.
    static void start(lua_State* L);
    // Stops watching. What was reported stays.
    static void stop();
    // The errors reported outside mgtest.expectError, oldest first.
    static const std::vector<std::string>& unexpected();
};

}  // namespace mgtest

#pragma once
// A fresh Lua script engine installed as the engine's, with the log captured,
// for tests of the script engine core.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "scripting/core/LuaEngine.h"
#include "tests/cpp/support/LogCapture.h"

namespace luatest {

class LuaEngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs Lua code; a Lua error fails the test.
    void run(const std::string& code);
    // Evaluates a Lua expression to a string (tostring of its value).
    std::string eval(const std::string& expression);
    // The id of a new handler for the global function of that name.
    int handlerFor(const char* globalFunction);
    // Registers a Lua class (module.Name) with a base when no registration has
    // made it yet, and maps the native class to it.
    void ensureClass(const char* luaType, const char* base, std::type_index nativeType);
    // Registers the Lua class in state unless it has it.
    static void registerClass(lua_State* state, const char* luaType, const char* base);
    std::vector<std::string> lines() const { return log.lines(); }

    LogCapture log;
    mg::LuaEngine* engine = nullptr;
    mg::LuaStack* stack = nullptr;
    lua_State* L = nullptr;
};

}  // namespace luatest

#pragma once
// A Lua state with a few registered test classes, and log capture, for the
// conversion tests.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tolua++.h>

#include <string>
#include <vector>

#include "tests/cpp/support/LogCapture.h"
#include "engine/base/Ref.h"

namespace convtest {

struct Node : mg::Ref {};
struct Sprite : Node {};
struct Unregistered : Node {};  // derives from a registered class, has no entry itself
struct Texture : mg::Ref {};
struct Box {  // no virtual functions, not reference counted
    float min = 0;
};

class LuaFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Registers one more class in module "mg" (name "Node", type "mg.Node").
    void registerClass(const char* name, const char* type, const char* base);
    // Runs Lua text; fails the test on an error.
    void run(const std::string& code);
    // Runs Lua text that leaves one value on the stack.
    void push(const std::string& expression);
    std::vector<std::string> logLines() const { return log.lines(); }
    void clearLog() { log.clear(); }
    // A canonical text of the value at index: tables with sorted keys
    // ({b=1,[1]=2}), strings quoted, everything else through tostring.
    std::string describe(int index);
    // Pushes a plain typed userdata for a native object (no id tables).
    void pushObject(void* object, const char* type) { tolua_pushusertype(L, object, type); }

    lua_State* L = nullptr;
    LogCapture log;
};

}  // namespace convtest

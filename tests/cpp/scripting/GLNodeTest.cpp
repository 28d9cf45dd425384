// The GL node's render command and its Lua object, without GL.
#include <gtest/gtest.h>

#include <tolua++.h>

#include "engine/2d/nodes/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/ScriptSupport.h"
#include "engine/renderer/Renderer.h"
#include "scripting/manual/gl/GLNode.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"

namespace {

using GLNodeTest = luatest::LuaEngineFixture;

template <class T = GLNode>
T* nodeOf(lua_State* L, const char* global) {
    lua_getglobal(L, global);
    auto* node = static_cast<T*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    return node;
}

TEST_F(GLNodeTest, QueuesItsCommandWhenTheFrameDrawsIt) {
    run("calls, keys, flags = 0, 0, nil\n"
        "node = mg.GLNode:create()\n"
        "node:registerScriptDrawHandler(function(m, f)\n"
        "  calls = calls + 1; flags = f\n"
        "  for _ in pairs(m) do keys = keys + 1 end\n"
        "end)");
    GLNode* node = nodeOf(L, "node");
    ASSERT_NE(node, nullptr);
    mg::Renderer renderer;
    node->draw(nullptr, mg::Mat4::IDENTITY, 0);  // outside a frame: nothing to queue into
    node->draw(&renderer, mg::Mat4::IDENTITY, 5);
    EXPECT_EQ(renderer.getCommandCount(), 1u);
    EXPECT_EQ(eval("calls"), "0");
    lua_pushnumber(L, 42);  // the caller's value stays on the stack
    renderer.render();
    EXPECT_EQ(lua_gettop(L), 1);
    lua_settop(L, 0);
    EXPECT_EQ(eval("calls .. ' ' .. keys .. ' ' .. flags"), "1 16 5");
}

// A script that took ownership of a node that the scene also holds: Lua
// took a reference of its own, and when Lua lets go (here when the state
// closes; the reference goes with the autorelease pool) only that reference
// goes, for a class with a collector of its own and for one without.
TEST_F(GLNodeTest, LuaOwnershipIsOneReference) {
    for (const char* type : {"GLNode", "Node"}) {
        SCOPED_TRACE(type);
        SetUp();
        mg::Node* parent = mg::Node::create();
        parent->retain();
        run(std::string("node = mg.") + type + ":create(); assert(tolua.takeownership(node))");
        auto* node = nodeOf<mg::Node>(L, "node");
        ASSERT_NE(node, nullptr);
        parent->addChild(node);
        mg::PoolManager::getInstance()->getCurrentPool()->clear();
        EXPECT_EQ(node->getReferenceCount(), 2u);
        mg::ScriptEngineManager::destroyInstance();
        mg::PoolManager::getInstance()->getCurrentPool()->clear();
        ASSERT_EQ(parent->getChildrenCount(), 1);
        EXPECT_EQ(node->getReferenceCount(), 1u);
        parent->release();
    }
}

}  // namespace

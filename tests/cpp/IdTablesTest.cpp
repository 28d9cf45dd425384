/*
 * Tests the toluafix layer that maps engine objects to Lua userdata. It pushes objects under
 * various type names and reads back identity, metatables and the registry tables keyed by object
 * id. The fixture registers Ref, Node and a Sprite type bound to TestSprite, and leaves
 * UnmappedNode without a type of its own. Removal return codes, handler id allocation and the
 * tolua helper functions are covered too.
 */
#include <gtest/gtest.h>

#include "engine/2d/Node.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "tests/cpp/LuaEngineTestSupport.h"

namespace {

struct TestSprite : mg::Node {};
struct UnmappedNode : mg::Node {};

class IdTablesTest : public luatest::LuaEngineFixture {
protected:
    void SetUp() override {
        LuaEngineFixture::SetUp();
        ensureClass("mg.Ref", "", typeid(mg::Ref));
        ensureClass("mg.Node", "mg.Ref", typeid(mg::Node));
        ensureClass("mg.Sprite", "mg.Node", typeid(TestSprite));
        // Erased so that UnmappedNode starts every test with no registered type, whatever an
        // earlier test mapped.
        luaTypeNameByTypeId.erase(typeid(UnmappedNode));
    }
    void push(mg::Ref* object, const char* type, const char* global) {
        // The object's _ID keys the registry tables, and _luaID is passed by address so the push
        // can record it; the first test checks that it equals _ID.
        EXPECT_EQ(toluafix_push_object(L, static_cast<int>(object->_ID), &object->_luaID, object, type), 0);
        lua_setglobal(L, global);
    }
    // The number of entries of a registry table (by name, or by key in brackets).
    int count(const std::string& table) {
        // A name in brackets such as "[-1]" indexes the registry directly; any other name is
        // appended as a field.
        const std::string key = table[0] == '[' ? table : "." + table;
        return std::stoi(
            eval("(function(n) for _ in pairs(debug.getregistry()" + key + ") do n = n + 1 end return n end)(0)"));
    }
};

TEST_F(IdTablesTest, OneUserdataPerObjectUnderItsMostDerivedType) {
    auto* node = mg::Node::create();
    push(node, "mg.Node", "a");
    EXPECT_EQ(node->_luaID, static_cast<int>(node->_ID));
    push(node, "mg.Ref", "b");
    // Pushing the same object again under a base type returns the existing userdata with its Node
    // metatable.
    EXPECT_EQ(eval("rawequal(a, b)"), "true");
    EXPECT_EQ(eval("getmetatable(b) == mg.Node"), "true");

    // The registered type of the object's own class wins over the caller's.
    auto* sprite = new TestSprite();
    // TestSprite maps to mg.Sprite, so the requested mg.Node is overridden.
    push(sprite, "mg.Node", "s");
    EXPECT_EQ(eval("getmetatable(s) == mg.Sprite"), "true");
    EXPECT_EQ(eval("debug.getregistry().toluafix_refid_type_mapping[" + std::to_string(sprite->_ID) + "]"),
              "mg.Sprite");

    // A userdata already of a derived type keeps it when pushed as a base.
    auto* other = new UnmappedNode();
    // UnmappedNode has no type of its own, so the requested mg.Sprite is used, and a later push as
    // mg.Node does not downgrade it.
    push(other, "mg.Sprite", "o");
    push(other, "mg.Node", "o2");
    EXPECT_EQ(eval("rawequal(o, o2) and getmetatable(o2) == mg.Sprite"), "true");
    EXPECT_EQ(eval("tolua.iskindof(o, 'mg.Node')"), "true");
    EXPECT_EQ(eval("tolua.iskindof(a, 'mg.Sprite')"), "false");
    sprite->release();
    other->release();
}

// Later pushes of an object Lua holds give its userdata the type a first push would.
TEST_F(IdTablesTest, HeldObjectsTakeTheTypeOfTheirClass) {
    // Pushed before its class had a Lua type: the next push gives it that type.
    auto* late = new UnmappedNode();
    push(late, "mg.Node", "a");
    // The class is mapped only after the first push, and the next push upgrades the held userdata
    // to mg.Sprite.
    luaTypeNameByTypeId[typeid(UnmappedNode)] = "mg.Sprite";
    push(late, "mg.Node", "b");
    push(late, "mg.Ref", "c");
    EXPECT_EQ(eval("rawequal(a, b) and rawequal(a, c) and getmetatable(c) == mg.Sprite"), "true");
    luaTypeNameByTypeId.erase(typeid(UnmappedNode));

    // Re-typed by a cast: a derived type stays, a base type gives way to the object's own.
    auto* node = mg::Node::create();
    push(node, "mg.Node", "n");
    // The cast retypes the existing userdata to a derived type, which the next push as mg.Node
    // keeps.
    run("s = tolua.cast(n, 'mg.Sprite')");
    push(node, "mg.Node", "n2");
    EXPECT_EQ(eval("rawequal(n, n2) and getmetatable(n2) == mg.Sprite"), "true");
    // After a forced base metatable, the next push restores mg.Node, the object's own registered
    // type.
    run("debug.setmetatable(n, mg.Ref)");
    push(node, "mg.Node", "n3");
    EXPECT_EQ(eval("rawequal(n, n3) and getmetatable(n3) == mg.Node"), "true");
    late->release();
}

TEST_F(IdTablesTest, DestroyedObjectsAreCutLooseAndForgotten) {
    // Counts are taken first because entries may already exist, and later checks compare against
    // them.
    const int ptrs = count("toluafix_refid_ptr_mapping"), types = count("toluafix_refid_type_mapping");
    const int roots = count("tolua_value_root"), held = count("[-1]");
    auto* node = new UnmappedNode();
    push(node, "mg.Node", "held");
    run("held.extra = 42");
    mg::ScriptHandlerMgr::getInstance()->bindObjectHandler(node, handlerFor("print"),
                                                           mg::ScriptHandlerMgr::HandlerType::NodeEvent);
    EXPECT_EQ(count("toluafix_refid_ptr_mapping"), ptrs + 1);
    EXPECT_EQ(count("tolua_value_root"), roots + 1);

    // The root keeps the userdata and its peer table while scripts hold none.
    run("held = nil collectgarbage() collectgarbage()");
    push(node, "mg.Node", "again");
    EXPECT_EQ(eval("again.extra"), "42");
    EXPECT_EQ(eval("tolua.isnull(again)"), "false");

    const int functions = count("toluafix_refid_function_mapping");
    // Releasing the last reference cuts the userdata loose and drops its peer table. Every
    // registry table goes back to its earlier count, and the bound handler's function entry is
    // removed as well.
    node->release();
    EXPECT_EQ(eval("tolua.isnull(again)"), "true");
    EXPECT_EQ(eval("again.extra"), "nil");
    EXPECT_EQ(count("toluafix_refid_ptr_mapping"), ptrs);
    EXPECT_EQ(count("toluafix_refid_type_mapping"), types);
    EXPECT_EQ(count("tolua_value_root"), roots);
    EXPECT_EQ(count("[-1]"), held);  // the index of held objects
    EXPECT_EQ(count("toluafix_refid_function_mapping"), functions - 1);
    EXPECT_EQ(mg::ScriptHandlerMgr::getInstance()->objectCount(), 0u);
}

TEST_F(IdTablesTest, RemovalCodes) {
    testing::internal::CaptureStdout();
    // Id 0 gives -1 and an unknown id gives -2, and neither prints anything.
    EXPECT_EQ(toluafix_remove_object(L, 0), -1);
    EXPECT_EQ(toluafix_remove_object(L, 987654), -2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    lua_pushstring(L, "toluafix_refid_ptr_mapping");
    lua_rawget(L, LUA_REGISTRYINDEX);
    int dummy = 0;
    // Plants a pointer entry with no matching type entry to reach the null-type path.
    lua_pushinteger(L, 777777);
    lua_pushlightuserdata(L, &dummy);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(toluafix_remove_object(L, 777777), -1);  // a pointer without a type
    EXPECT_NE(testing::internal::GetCapturedStdout().find("[LUA ERROR] remove MGObject with NULL type, refid: 777777"),
              std::string::npos);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(IdTablesTest, HandlerIdsAreNeverReused) {
    run("function f() end");
    const int first = handlerFor("f");
    toluafix_remove_function(L, first);
    toluafix_remove_function(L, 123456789);  // unknown ids are accepted
    const int second = handlerFor("f");
    // A removed handler's id is not reused; the next id is one higher.
    EXPECT_EQ(second, first + 1);
    lua_pushinteger(L, 5);
    // Storing a non-function is refused with 0 and uses up no id, as the next handler id shows.
    EXPECT_EQ(toluafix_store_function(L, -1, 0), 0);
    lua_pop(L, 1);
    EXPECT_EQ(handlerFor("f"), second + 1);
    toluafix_push_function(L, first);
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 1);

    tolua_Error err;
    lua_pushnil(L);
    lua_pushnil(L);
    // With only two values on the stack, index 3 is empty and is reported as not a function.
    EXPECT_EQ(toluafix_check_function(L, 3, "LUA_FUNCTION", 0, &err), 0);
    EXPECT_EQ(err.index, 3);
    EXPECT_STREQ(err.type, "[not function]");
    lua_getglobal(L, "f");
    EXPECT_EQ(toluafix_check_function(L, 3, "LUA_FUNCTION", 0, &err), 1);
    lua_settop(L, 0);
}

TEST_F(IdTablesTest, ToluaAdditionsAndGuardedPaths) {
    auto* node = mg::Node::create();
    push(node, "mg.Node", "node");
    EXPECT_EQ(eval("tolua.isnull(nil)"), "true");
    EXPECT_EQ(eval("tolua.isnull(3)"), "true");
    EXPECT_EQ(eval("tolua.isnull(node)"), "false");
    // A userdata that is not an engine object, such as io.stdout, is not reported as null.
    EXPECT_EQ(eval("tolua.isnull(io.stdout)"), "false");
    EXPECT_EQ(eval("tolua.iskindof(mg.Node, 'mg.Ref')"), "false");

    auto errorOf = [&](const char* code) {
        EXPECT_NE(luaL_dostring(L, code), 0) << code;
        std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        return message;
    };
    EXPECT_NE(errorOf("tolua.iskindof(node)").find("bad argument #2 to 'iskindof'"), std::string::npos);
    EXPECT_NE(errorOf("tolua.iskindof(1, 'mg.Node')")
                  .find("Invalid argument #1 to iskindof: class or object expected."),
              std::string::npos);

    // Types nobody registered push nil instead of crashing or pushing nothing.
    auto* unmapped = new UnmappedNode();
    // A marker value below the push shows that exactly one value, nil, was pushed.
    lua_pushinteger(L, 99);
    EXPECT_EQ(toluafix_push_object(L, static_cast<int>(unmapped->_ID), &unmapped->_luaID, unmapped, "mg.Nothing"), 0);
    EXPECT_EQ(lua_gettop(L), 2);
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_settop(L, 0);
    stack->pushRefObject(nullptr, "mg.Node");
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_settop(L, 0);
    // Casting to an unknown type gives nil, while casting to a base type returns the same
    // userdata.
    EXPECT_EQ(eval("tolua.cast(node, 'mg.Nothing')"), "nil");
    EXPECT_EQ(eval("tolua.cast(node, 'mg.Ref') == node"), "true");
    unmapped->release();
}

}  // namespace

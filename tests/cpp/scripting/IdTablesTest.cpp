#include <gtest/gtest.h>

#include "engine/2d/nodes/Node.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"

namespace {

struct TestSprite : mg::Node {};
struct UnmappedNode : mg::Node {};
struct UnmappedSprite : TestSprite {};

class IdTablesTest : public luatest::LuaEngineFixture {
protected:
    void SetUp() override {
        LuaEngineFixture::SetUp();
        ensureClass("mg.Ref", "", typeid(mg::Ref));
        ensureClass("mg.Node", "mg.Ref", typeid(mg::Node));
        ensureClass("mg.Sprite", "mg.Node", typeid(TestSprite));
        luaInstanceCheckByType["mg.Ref"] = luaInstanceCheck<mg::Ref>();
        luaInstanceCheckByType["mg.Node"] = luaInstanceCheck<mg::Node>();
        luaInstanceCheckByType["mg.Sprite"] = luaInstanceCheck<TestSprite>();
        luaTypeNameByTypeId.erase(typeid(UnmappedNode));
    }
    void push(mg::Ref* object, const char* type, const char* global) {
        EXPECT_EQ(toluafix_push_object(L, static_cast<int>(object->_ID), &object->_luaID, object, type), 0);
        lua_setglobal(L, global);
    }
    // Another state with the id tables and the fixture's classes.
    static lua_State* openState() {
        lua_State* state = luaL_newstate();
        luaL_openlibs(state);
        toluafix_create_tables(state);
        toluafix_open(state);
        registerClass(state, "mg.Ref", "");
        registerClass(state, "mg.Node", "mg.Ref");
        registerClass(state, "mg.Sprite", "mg.Node");
        return state;
    }
    // Pushes object in state as an mg.Node: "" when it gives the state's
    // global `held` (the global takes it when nil) with the class metatable
    // of luaType, else what went wrong.
    static std::string pushHeld(lua_State* state, mg::Ref* object, const char* luaType) {
        const int top = lua_gettop(state);
        toluafix_push_object(state, static_cast<int>(object->_ID), &object->_luaID, object, "mg.Node");
        lua_getglobal(state, "held");
        if (lua_isnil(state, -1)) {
            lua_pushvalue(state, -2);
            lua_setglobal(state, "held");
            lua_pushvalue(state, -2);
            lua_replace(state, -2);
        }
        std::string wrong;
        if (!lua_rawequal(state, -1, -2)) wrong = "another userdata";
        lua_getmetatable(state, -2);
        luaL_getmetatable(state, luaType);
        if (!lua_rawequal(state, -1, -2)) wrong += " another metatable";
        lua_settop(state, top);
        return wrong;
    }
    // The number of userdata in state's registry (each held object's is one).
    static int registryUserdata(lua_State* state) {
        int n = 0;
        lua_pushnil(state);
        while (lua_next(state, LUA_REGISTRYINDEX)) {
            n += lua_type(state, -1) == LUA_TUSERDATA;
            lua_pop(state, 1);
        }
        return n;
    }
    // The number of entries of a registry table (by name, or by key in brackets).
    int count(const std::string& table) {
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
    EXPECT_EQ(eval("rawequal(a, b)"), "true");
    EXPECT_EQ(eval("getmetatable(b) == mg.Node"), "true");

    // The registered type of the object's own class wins over the caller's.
    auto* sprite = new TestSprite();
    push(sprite, "mg.Node", "s");
    EXPECT_EQ(eval("getmetatable(s) == mg.Sprite"), "true");
    EXPECT_EQ(eval("debug.getregistry().toluafix_refid_type_mapping[" + std::to_string(sprite->_ID) + "]"),
              "mg.Sprite");

    // A userdata already of a derived type keeps it when pushed as a base.
    auto* other = new UnmappedNode();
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
    luaTypeNameByTypeId[typeid(UnmappedNode)] = "mg.Sprite";
    push(late, "mg.Node", "b");
    push(late, "mg.Ref", "c");
    EXPECT_EQ(eval("rawequal(a, b) and rawequal(a, c) and getmetatable(c) == mg.Sprite"), "true");
    luaTypeNameByTypeId.erase(typeid(UnmappedNode));

    // Re-typed by a cast: a derived type stays, a base type gives way to the
    // object's own; a class the object is not an instance of is refused.
    auto* node = new UnmappedSprite();
    push(node, "mg.Node", "n");
    run("s = tolua.cast(n, 'mg.Sprite')");
    push(node, "mg.Node", "n2");
    EXPECT_EQ(eval("rawequal(n, n2) and rawequal(s, n) and getmetatable(n2) == mg.Sprite"), "true");
    run("debug.setmetatable(n, mg.Ref)");
    push(node, "mg.Node", "n3");
    EXPECT_EQ(eval("rawequal(n, n3) and getmetatable(n3) == mg.Node"), "true");
    auto* plain = new UnmappedNode();
    push(plain, "mg.Node", "u");
    EXPECT_EQ(eval("tolua.cast(u, 'mg.Sprite') == nil and getmetatable(u) == mg.Node"), "true");
    EXPECT_EQ(eval("rawequal(tolua.cast(u, 'mg.Ref'), u) and getmetatable(u) == mg.Node"), "true");
    late->release();
    node->release();
    plain->release();
}

// Each state holds its own userdata of an object pushed in both, under a
// registry reference of its own; the engine's state alone forgets it when the
// object goes, and releases its own reference only.
TEST_F(IdTablesTest, ObjectsHeldByTwoStates) {
    struct Case {
        mg::Ref* object;
        const char* luaType;
    } cases[] = {{new TestSprite(), "mg.Sprite"}, {new UnmappedNode(), "mg.Node"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.luaType);
        lua_State* other = openState();
        for (int i = 0; i < 3; ++i) {  // so that its references take other numbers
            lua_newtable(other);
            luaL_ref(other, LUA_REGISTRYINDEX);
        }
        run("held = nil");
        int engineUserdata = 0, otherUserdata = 0;
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(pushHeld(L, c.object, c.luaType), "");
            EXPECT_EQ(pushHeld(L, c.object, c.luaType), "");
            EXPECT_EQ(pushHeld(other, c.object, c.luaType), "");
            EXPECT_EQ(pushHeld(other, c.object, c.luaType), "");
            if (round == 0) {
                engineUserdata = registryUserdata(L);
                otherUserdata = registryUserdata(other);
            }
        }
        EXPECT_EQ(registryUserdata(L), engineUserdata);
        EXPECT_EQ(registryUserdata(other), otherUserdata);

        // Last pushed in the other state.
        const int otherRef = c.object->_luaRef;
        lua_rawgeti(L, LUA_REGISTRYINDEX, otherRef);
        lua_setglobal(L, "underOtherRef");
        EXPECT_EQ(pushHeld(L, c.object, c.luaType), "");
        ASSERT_NE(c.object->_luaRef, otherRef);
        EXPECT_EQ(pushHeld(other, c.object, c.luaType), "");
        c.object->release();
        EXPECT_EQ(eval("tolua.isnull(held)"), "true");
        EXPECT_EQ(registryUserdata(L), engineUserdata - 1);
        EXPECT_EQ(registryUserdata(other), otherUserdata);
        lua_rawgeti(L, LUA_REGISTRYINDEX, otherRef);
        lua_getglobal(L, "underOtherRef");
        EXPECT_TRUE(lua_rawequal(L, -1, -2));
        lua_settop(L, 0);
        lua_close(other);
    }
}

// What a state knows of the objects it holds goes with it: the next state,
// at the same address as a rule, pushes them afresh (one with tolua alone
// too); a coroutine pushes
// its state's userdata; a script reaching that knowledge through the debug
// library can end it (pushes then take the long way) but not crash the host.
TEST_F(IdTablesTest, HeldObjectsOfClosedStatesAndCoroutines) {
    auto* node = new TestSprite();
    for (int i = 0; i < 2; ++i) {
        lua_State* other = openState();
        EXPECT_EQ(pushHeld(other, node, "mg.Sprite"), "");
        EXPECT_EQ(pushHeld(other, node, "mg.Sprite"), "");
        lua_close(other);
    }
    // A state with tolua alone (none of the project's tables).
    lua_State* bare = luaL_newstate();
    luaL_openlibs(bare);
    tolua_open(bare);
    registerClass(bare, "mg.Ref", "");
    registerClass(bare, "mg.Node", "mg.Ref");
    registerClass(bare, "mg.Sprite", "mg.Node");
    EXPECT_EQ(pushHeld(bare, node, "mg.Sprite"), "");
    EXPECT_EQ(pushHeld(bare, node, "mg.Sprite"), "");
    lua_close(bare);
    run("held = nil");
    EXPECT_EQ(pushHeld(L, node, "mg.Sprite"), "");
    lua_State* thread = lua_newthread(L);
    EXPECT_EQ(pushHeld(thread, node, "mg.Sprite"), "");
    EXPECT_EQ(pushHeld(L, node, "mg.Sprite"), "");
    lua_settop(L, 0);

    lua_State* other = openState();
    EXPECT_EQ(pushHeld(other, node, "mg.Sprite"), "");
    EXPECT_EQ(luaL_dostring(other, R"(
        local owner = debug.getregistry()[-3]
        local gc = debug.getmetatable(owner).__gc
        gc(owner) gc(owner) gc({}) gc(held))"),
              0)
        << lua_tostring(other, -1);
    EXPECT_EQ(pushHeld(other, node, "mg.Sprite"), "");
    EXPECT_EQ(pushHeld(other, node, "mg.Sprite"), "");
    lua_close(other);
    EXPECT_EQ(pushHeld(L, node, "mg.Sprite"), "");
    node->release();
}

// The registry reference of a destroyed object is released, once: whatever
// takes its number next keeps it while other objects come and go.
TEST_F(IdTablesTest, ADestroyedObjectsReferenceIsTakenAgain) {
    run("held = nil");
    const int userdata = registryUserdata(L);
    auto* first = new UnmappedNode();
    EXPECT_EQ(pushHeld(L, first, "mg.Node"), "");
    EXPECT_EQ(pushHeld(L, first, "mg.Node"), "");  // the state takes a reference on a second push
    const int firstRef = first->_luaRef;
    first->release();
    EXPECT_EQ(registryUserdata(L), userdata);
    lua_newuserdata(L, 1);
    lua_pushvalue(L, -1);
    const int taken = luaL_ref(L, LUA_REGISTRYINDEX);
    ASSERT_EQ(taken, firstRef);
    run("held = nil");
    auto* second = new UnmappedNode();
    EXPECT_EQ(pushHeld(L, second, "mg.Node"), "");
    EXPECT_EQ(pushHeld(L, second, "mg.Node"), "");
    second->release();
    lua_rawgeti(L, LUA_REGISTRYINDEX, taken);
    EXPECT_TRUE(lua_rawequal(L, -1, -2));
    lua_settop(L, 0);
    luaL_unref(L, LUA_REGISTRYINDEX, taken);
    EXPECT_EQ(registryUserdata(L), userdata);
    // No number was released twice: the next two are two.
    lua_newtable(L);
    const int next = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_newtable(L);
    EXPECT_NE(luaL_ref(L, LUA_REGISTRYINDEX), next);
}

TEST_F(IdTablesTest, DestroyedObjectsAreCutLooseAndForgotten) {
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

// A finalizer run by an allocation of an object's first push that releases
// the object's last reference: the push holds the object until it is filed,
// so that its destruction then cuts the value loose and leaves nothing filed.
TEST_F(IdTablesTest, AFirstPushHoldsItsObjectThroughAFinalizerThatReleasesIt) {
    const int ptrs = count("toluafix_refid_ptr_mapping"), types = count("toluafix_refid_type_mapping");
    const int roots = count("tolua_value_root");
    int deaths = 0;
    struct Counted : mg::Node {
        explicit Counted(int* deaths) : deaths(deaths) {}
        ~Counted() override { ++*deaths; }
        int* deaths;
    };
    auto* node = new Counted(&deaths);
    lua_pushlightuserdata(L, node);
    lua_pushcclosure(L, [](lua_State* s) {
        static_cast<mg::Ref*>(lua_touserdata(s, lua_upvalueindex(1)))->release();
        return 0;
    }, 1);
    lua_setglobal(L, "releaseNode");
    // A finalizer left to a collector that collects everything at the next allocation.
    run("collectgarbage('stop') getmetatable(newproxy(true)).__gc = function() releaseNode() end");
    lua_gc(L, LUA_GCSETPAUSE, 0);
    lua_gc(L, LUA_GCSETSTEPMUL, 0);
    lua_gc(L, LUA_GCRESTART, 0);
    push(node, "mg.Node", "pushed");
    lua_gc(L, LUA_GCSETPAUSE, 200);
    lua_gc(L, LUA_GCSETSTEPMUL, 200);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(eval("tolua.isnull(pushed)"), "true");
    EXPECT_EQ(count("toluafix_refid_ptr_mapping"), ptrs);
    EXPECT_EQ(count("toluafix_refid_type_mapping"), types);
    EXPECT_EQ(count("tolua_value_root"), roots);
}

TEST_F(IdTablesTest, RemovalCodes) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(toluafix_remove_object(L, 0), -1);
    EXPECT_EQ(toluafix_remove_object(L, 987654), -2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    lua_pushstring(L, "toluafix_refid_ptr_mapping");
    lua_rawget(L, LUA_REGISTRYINDEX);
    int dummy = 0;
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
    EXPECT_EQ(second, first + 1);
    lua_pushinteger(L, 5);
    EXPECT_EQ(toluafix_store_function(L, -1, 0), 0);
    lua_pop(L, 1);
    EXPECT_EQ(handlerFor("f"), second + 1);
    toluafix_push_function(L, first);
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 1);

    tolua_Error err;
    lua_pushnil(L);
    lua_pushnil(L);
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
    lua_pushinteger(L, 99);
    EXPECT_EQ(toluafix_push_object(L, static_cast<int>(unmapped->_ID), &unmapped->_luaID, unmapped, "mg.Nothing"), 0);
    EXPECT_EQ(lua_gettop(L), 2);
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_settop(L, 0);
    stack->pushRefObject(nullptr, "mg.Node");
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_settop(L, 0);
    EXPECT_EQ(eval("tolua.cast(node, 'mg.Nothing')"), "nil");
    EXPECT_EQ(eval("tolua.cast(node, 'mg.Ref') == node"), "true");
    unmapped->release();
}

}  // namespace

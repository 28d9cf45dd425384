// The generated binding pattern, checked from Lua on the fixture declarations
// of tests/bindgen/api and on a few rows of mg.Node.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tolua++.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/2d/nodes/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "scripting/auto/lua_fixture_auto.h"
#include "scripting/auto/lua_fixture_old_auto.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/BindingSupport.h"
#include "tests/bindgen/FixtureTypes.h"
#include "tests/cpp/scripting/LuaEngineTestSupport.h"

// Hand-written functions of the fixture declarations' manual rows.
int fx_counter_twice(lua_State* L) { return lua_pushstring(L, "twice"), 1; }
// Each function pushes one marker value and returns 1 through the comma operator, so a test can
// tell from the result which function a class table's name points to.
int fx_counter_twiceAgain(lua_State* L) { return lua_pushstring(L, "twice again"), 1; }
int fx_counter_handAdd(lua_State* L) { return lua_pushstring(L, "hand add"), 1; }
int fx_counter_extra(lua_State* L) { return lua_pushstring(L, "extra"), 1; }
int fx_tools_answer(lua_State* L) { return lua_pushinteger(L, 42), 1; }

namespace {

// Each test gets a new state holding the generated "mg" and "fx" modules, a capturing log sink,
// and two globals: c, an fx.Counter made with 5, and n, an mg.Node.
class GeneratedBindings : public ::testing::Test {
protected:
    void SetUp() override {
        L = luaL_newstate();
        luaL_openlibs(L);
        toluafix_create_tables(L);
        toluafix_open(L);
        lua_mg_register_module(L);
        lua_fx_register_module(L);
        lua_fx_Old_register(L);  // opens "fx" itself
        // Capture is switched on and cleared before the objects are made and pushed, so later
        // counts start from what setup logged.
        mg::logsink::setCapture(true);
        mg::logsink::clear();
        counter = fx::Counter::make(5);
        objectToLua(L, "fx.Counter", counter);
        lua_setglobal(L, "c");
        node = mg::Node::create();
        objectToLua(L, "mg.Node", node);
        lua_setglobal(L, "n");
    }
    // lua_close runs while the autoreleased counter and node are still alive; the pool drains only
    // after it.
    void TearDown() override {
        lua_close(L);
        pool.clear();
        mg::logsink::setCapture(false);
    }

    // Runs a chunk; answers the error text, or "" when it ran.
    std::string run(const std::string& code) {
        // A load error and a run error both leave one message, which is popped so the stack is
        // empty between chunks.
        if (luaL_loadstring(L, code.c_str()) || lua_pcall(L, 0, 0, 0)) {
            std::string error = lua_tostring(L, -1);
            lua_pop(L, 1);
            return error;
        }
        return "";
    }
    // The error of pcall(<args>): the binding is called straight from pcall,
    // so its text carries no chunk position.
    std::string errorOf(const std::string& args) {
        // The chunk asserts that the call failed and returns pcall's message. If the chunk itself
        // fails, for example because the call succeeded and the assert fired, the text comes back
        // in parentheses. That text can never equal a binding's message. For "c.add, c", the chunk
        // runs pcall(c.add, c).
        if (luaL_loadstring(L, ("local ok, e = pcall(" + args + ") assert(not ok, 'no error') return e").c_str()) ||
            lua_pcall(L, 0, 1, 0))
            return std::string("(") + lua_tostring(L, -1) + ")";
        std::string error = lua_tostring(L, -1);
        lua_pop(L, 1);
        return error;
    }
    int logCount() const { return static_cast<int>(mg::logsink::lines().size()); }

    mg::AutoreleasePool pool;
    lua_State* L = nullptr;
    fx::Counter* counter = nullptr;
    mg::Node* node = nullptr;
};

// Each case gives pcall's argument list, function first, and the exact message expected. A type
// error names the Lua type found, using '[no object]' for a missing argument and 'class X' for a
// class table. A nil self reports an invalid 'cobj'. Count errors give the number of arguments
// after self, which is -1 when fx.Counter.new gets nothing at all. Trailing blanks and newlines
// differ between bindings and are compared too.
TEST_F(GeneratedBindings, ReportsAreByteForByte) {
    struct Case {
        const char* call;
        const char* error;
    };
    const Case cases[] = {
        // Argument 1.
        {"fx.Counter.add, 5", "error in function 'lua_fx_Counter_add'.\n     argument #1 is 'number'; 'fx.Counter' expected.\n"},
        {"fx.Counter.add, nil, 1", "invalid 'cobj' in function 'lua_fx_Counter_add'"},
        {"fx.Counter.make, 1", "error in function 'lua_fx_Counter_make'.\n     argument #1 is 'number'; 'fx.Counter' expected.\n"},
        {"fx.Counter.make", "error in function 'lua_fx_Counter_make'.\n     argument #1 is '[no object]'; 'fx.Counter' expected.\n"},
        // The three wrong-count forms and the expected counts.
        {"c.add, c", "fx.Counter:add has wrong number of arguments: 0, was expecting 1 \n"},
        {"c.add", "error in function 'lua_fx_Counter_add'.\n     argument #1 is '[no object]'; 'fx.Counter' expected.\n"},
        {"c.scale, c", "fx.Counter:scale has wrong number of arguments: 0, was expecting 1 \n"},
        {"c.set, c, 1, 'x'", "fx.Counter:set has wrong number of arguments: 2, was expecting 1 \n"},
        {"fx.Counter.make, fx.Counter", "fx.Counter:make has wrong number of arguments: 0, was expecting 1\n "},
        {"fx.Counter.pick, fx.Counter, 1, 2", "fx.Counter:pick has wrong number of arguments: 2, was expecting 1"},
        {"fx.Counter.pick, fx.Counter, {}", "fx.Counter:pick has wrong number of arguments: 1, was expecting 1"},
        {"fx.Counter.new", "fx.Counter:Counter has wrong number of arguments: -1, was expecting 0 \n"},
        {"fx.Counter.new, fx.Counter, 1", "fx.Counter:Counter has wrong number of arguments: 1, was expecting 0 \n"},
        {"fx.Box.new, fx.Box", "fx.Box:Box has wrong number of arguments: 0, was expecting 1 \n"},
        // Engine and message names.
        {"c.name, c, 1", "fx.Counter:getLabel has wrong number of arguments: 1, was expecting 0 \n"},
        {"c.sum, c, 1, 2, 3", "fx.Counter:sum has wrong number of arguments: 3, was expecting 1 \n"},
        {"c.sum, nil", "invalid 'cobj' in function 'lua_fx_Counter_addPair'"},
        // Failed conversions.
        {"c.add, c, 'x'", "invalid arguments in function 'lua_fx_Counter_add'"},
        {"c.forced, c, 'x'", "fx.Counter:forced has wrong number of arguments: 1, was expecting 1 \n"},
        {"c.onDone, c, function() end", "invalid arguments in function 'lua_fx_Counter_onDone'"},
        {"c.adopt, c, nil", "invalid arguments in function 'lua_fx_Counter_adopt'"},  // a required object
        {"c.watch, c, 'k', function() end", "fx.Counter:watch has wrong number of arguments: 2, was expecting 1 \n"},
        // mg.Node.
        {"n.addChild, n, 'x'", "mg.Node:addChild has wrong number of arguments: 1, was expecting 3 \n"},
        {"n.addChild, n", "mg.Node:addChild has wrong number of arguments: 0, was expecting 3 \n"},
        {"n.removeAllChildren, n, 1", "mg.Node:removeAllChildren has wrong number of arguments: 1, was expecting 0 \n"},
        {"n.removeFromParent, n, 'x'", "mg.Node:removeFromParent has wrong number of arguments: 1, was expecting 0 \n"},
        {"n.setPosition, n, 10", "mg.Node:setPosition has wrong number of arguments: 1, was expecting 1 \n"},
        {"n.visit, n, n, {}, 0", "mg.Node:visit has wrong number of arguments: 3, was expecting 3 \n"},
        {"n.setOnExitCallback, n", "mg.Node:setOnExitCallback has wrong number of arguments: 0, was expecting 1 \n"},
        {"n.setOnExitCallback, n, function() end", "invalid arguments in function 'lua_mg_Node_setOnExitCallback'"},
        {"mg.Node.create", "error in function 'lua_mg_Node_create'.\n     argument #1 is '[no object]'; 'mg.Node' expected.\n"},
        {"mg.Scene.createWithSize, mg.Scene, 5", "invalid arguments in function 'lua_mg_Scene_createWithSize'"},
        {"mg.Node.create, mg.Scene", "error in function 'lua_mg_Node_create'.\n     argument #1 is 'class mg.Scene'; 'mg.Node' expected.\n"},
    };
    // The call text is streamed with each failure so the failing case is named.
    for (const Case& k : cases) EXPECT_EQ(errorOf(k.call), k.error) << k.call;
}

// Classes registered after their bases' functions were first called, by the
// class registration and by tolua alone: their objects pass those functions'
// checks, one and two levels down; a class beside them fails as ever.
TEST_F(GeneratedBindings, ClassesRegisteredLater) {
    // Checks, before any later class exists, that add works on a Counter and returns self.
    EXPECT_EQ(run("assert(c:add(1) == c)"), "");
    // Engine classes of their own, so that the type-name map keeps fx.Counter.
    struct Later {};
    struct Latest {};
    struct Aside {};
    const struct {
        const char* names[3];
        const std::type_info* type;
    } later[] = {{{"Later", "fx.Later", "fx.Counter"}, &typeid(Later)},
                 {{"Latest", "fx.Latest", "fx.Later"}, &typeid(Latest)},
                 {{"Aside", "fx.Aside", "mg.Ref"}, &typeid(Aside)}};
    // Later derives from fx.Counter and Latest from Later, two levels down, while Aside derives
    // from mg.Ref, so it sits beside Counter rather than under it.
    for (const auto& k : later)
        mgbind::registerClass(L, {"fx", k.names[0], k.names[1], k.names[2], nullptr, nullptr, 0, k.type, {}});
    // Bare names fx.Counter as its base through tolua calls alone, without mgbind::registerClass.
    tolua_beginmodule(L, nullptr);
    tolua_module(L, "fx", 0);
    tolua_beginmodule(L, "fx");
    tolua_usertype(L, "fx.Bare");
    tolua_cclass(L, "Bare", "fx.Bare", "fx.Counter", nullptr);
    tolua_endmodule(L);
    tolua_endmodule(L);
    std::vector<fx::Counter*> objects;
    for (const char* type : {"fx.Later", "fx.Latest", "fx.Bare", "fx.Aside"}) {
        objects.push_back(fx::Counter::make(0));
        // Each object is a Counter pushed under another type name with flags 0; its value field
        // later shows which calls reached it.
        tolua_pushusertype_flagged(L, objects.back(), type, 0);
        // Adding 3 skips "fx.", so the globals are Later, Latest, Bare and Aside.
        lua_setglobal(L, type + 3);
    }
    // Before and after the class tables are linked, which files the class
    // that tolua alone registered.
    for (int round = 1; round <= 2; ++round) {
        // Round 2 repeats the calls after linking. Each call adds again, so the values reach 1, 2
        // and 3 in round 1 and 2, 4 and 6 in round 2.
        if (round == 2) toluafix_link_class_tables(L);
        EXPECT_EQ(run(R"(
            assert(fx.Counter.add(Later, 1) == Later)
            assert(fx.Counter.add(Latest, 2) == Latest)
            assert(fx.Counter.add(Bare, 3) == Bare)
        )"), "") << round;
        EXPECT_EQ(objects[0]->value, round) << round;
        EXPECT_EQ(objects[1]->value, 2 * round) << round;
        EXPECT_EQ(objects[2]->value, 3 * round) << round;
        // Aside is refused by its type, and a class table is refused too, reported as 'class
        // fx.Latest'.
        EXPECT_EQ(errorOf("fx.Counter.add, Aside, 1"),
                  "error in function 'lua_fx_Counter_add'.\n     argument #1 is 'fx.Aside'; 'fx.Counter' expected.\n");
        EXPECT_EQ(errorOf("fx.Counter.add, fx.Latest, 1"),
                  "error in function 'lua_fx_Counter_add'.\n     argument #1 is 'class fx.Latest'; 'fx.Counter' "
                  "expected.\n");
    }
    // Aside's counter stays at 0 because every call made on it was refused.
    EXPECT_EQ(objects[3]->value, 0);
}

// A script replaces entries of the registry's table that holds each type's
// set of derived classes (another type's holder, an object) before classes
// are registered: no class is filed in the set of a type that is not its
// base, nor written into the object.
TEST_F(GeneratedBindings, ClassesRegisteredAfterTheirBasesSetsWereReplaced) {
    // The script finds the registry table whose "fx.Counter" entry is a userdata. It points that
    // entry at mg.Node's holder and its "mg.Ref" entry at the object n. The assert fails the chunk
    // if no such table exists.
    EXPECT_EQ(run(R"(
        local found
        for key, value in pairs(debug.getregistry()) do
            if type(key) == "userdata" and type(value) == "table" and type(value["fx.Counter"]) == "userdata" then
                value["fx.Counter"], value["mg.Ref"], found = value["mg.Node"], n, true
            end
        end
        assert(found, "no table of sets in the registry")
    )"), "");
    struct Later {};
    struct Aside {};
    // Both classes are registered against the altered table.
    mgbind::registerClass(L, {"fx", "Later", "fx.Later", "fx.Counter", nullptr, nullptr, 0, &typeid(Later), {}});
    mgbind::registerClass(L, {"fx", "Aside", "fx.Aside", "mg.Ref", nullptr, nullptr, 0, &typeid(Aside), {}});
    std::vector<fx::Counter*> objects;
    for (const char* type : {"fx.Later", "fx.Aside"}) {
        objects.push_back(fx::Counter::make(0));
        tolua_pushusertype_flagged(L, objects.back(), type, 0);
        lua_setglobal(L, type + 3);
    }
    // Later still passes Counter's check, and n still works as an mg.Node, so the replaced entries
    // let a Later object through and did not disturb n.
    EXPECT_EQ(run("assert(fx.Counter.add(Later, 1) == Later and n:setTag(7) == n and n:getTag() == 7)"), "");
    EXPECT_EQ(objects[0]->value, 1);
    // Neither class may pass mg.Node's check, which it would if it had been filed in the holder
    // that now sits under "fx.Counter" or into n.
    for (const char* type : {"Later", "Aside"})
        EXPECT_EQ(errorOf(std::string("mg.Node.getTag, ") + type),
                  std::string("error in function 'lua_mg_Node_getTag'.\n     argument #1 is 'fx.") + type +
                      "'; 'mg.Node' expected.\n");
}

// A single chunk exercises every shape, with each line's comment naming its case; the C++ checks
// after it read the Counter's state.
TEST_F(GeneratedBindings, ShapesReadersAndResults) {
    EXPECT_EQ(run(R"(
        assert(c:add(2) == c and c.value == nil)                  -- void results chain
        assert(c:addTwo(1.5, "2") == 3.5)                          -- a numeric string passes
        assert(c:scale(2) == 14 and c:scale(0.5, true) == 3)       -- default, then given
        c:set(1, 2); c:set({x = 3, y = 4}); c:set("z")
        assert(c:name() == "" and c.getLabel == nil)
        c["end"](c)
        assert(c:get() == 1007)                                    -- the first of two equal shapes
        c:setMode(2); assert(c:getMode() == 2)
        c:text(42); assert(c:cname() == "42")
        assert(c:byteValue(300) == 44 and c:byteValue(-1) == 255)
        assert(c:child() == nil)
        c:setChild(c); assert(c:child() == c)
        c:setChild(nil); assert(c:child() == nil)
        c:adopt(c); assert(c:child() == c); c:setChild(nil)
        local p = c:point(); assert(p.x == 1.5 and p.y == -2)
        c:sum(2, 3); c:sum(1)
        assert(c:reset(function() end) == c)
        assert(c:watch("k") == true)
        local made = fx.Counter:make(9)
        assert(tolua.type(made) == "fx.Counter" and made:get() == 1009)
        assert(fx.Counter:pick("nm"):name() == "nm" and fx.Counter:pick(4):get() == 1004)
        assert(fx.Counter:touch() == fx.Counter)                   -- static void: the class table
        local fresh = fx.Counter:new()
        assert(fresh:getReferenceCount() == 1)                     -- autoreleased, not retained
        assert(fx.Plain:instance() == fx.Plain:instance() and fx.Plain:instance():value() == 7)
    )"), "");
    EXPECT_EQ(counter->value, 5 + 2 + 6 + 1);  // add, then addPair and add through sum
    EXPECT_EQ(counter->last, "watch k");
    EXPECT_EQ(counter->mode, fx::Mode::Auto);
    EXPECT_EQ(fx::Counter::touches, 1);
    // Registration fills both global maps: the one keyed by class name and the one keyed by C++
    // type.
    EXPECT_EQ(luaTypeNameByClassName["Counter"], "fx.Counter");
    EXPECT_EQ(luaTypeNameByTypeId[std::type_index(typeid(fx::Counter))], "fx.Counter");
}

// Each step runs one call and compares the Counter's last field, which records which shape ran. A
// lone number is taken by the string shape, and reset given a non-function records "reset empty".
TEST_F(GeneratedBindings, ResetAndSetRecordTheirShapes) {
    const char* steps[][2] = {
        {"c:set(1, 2)", "ints 1 2"},
        {"c:set({x = 3, y = 4})", "point 3 4"},
        {"c:set('z')", "name z"},
        {"c:set(5)", "name 5"},  // a number passes the string reader
        {"c:reset(42)", "reset empty"},
    };
    // A step's call text is streamed on failure to name it.
    for (auto& step : steps) {
        EXPECT_EQ(run(step[0]), "");
        EXPECT_EQ(counter->last, step[1]) << step[0];
    }
}

// The first call gives addTwo two bad arguments and the second gives it one. The log count
// doubling shows that every reader of the shape ran and logged once, rather than stopping at the
// first failure.
TEST_F(GeneratedBindings, EveryFailingReaderLogsOnce) {
    mg::logsink::clear();
    EXPECT_EQ(errorOf("c.addTwo, c, 'a', {}"), "invalid arguments in function 'lua_fx_Counter_addTwo'");
    int both = logCount();
    mg::logsink::clear();
    EXPECT_EQ(errorOf("c.addTwo, c, 'a', 1"), "invalid arguments in function 'lua_fx_Counter_addTwo'");
    EXPECT_EQ(both, 2 * logCount());  // all readers of a single signature run
    mg::logsink::clear();
    // With tag 1 and 'name', the tag shape's reader fails and logs, and the name shape adds the
    // child with no tag. With '7', the child is found under tag 7, so a string of digits passes
    // the tag shape.
    EXPECT_EQ(run("n:addChild(mg.Node:create(), 1, 'name')"), "");  // tag shape fails, name shape adds
    EXPECT_GT(logCount(), 0);
    EXPECT_EQ(node->getChildByName("name")->getTag(), mg::Node::INVALID_TAG);
    EXPECT_EQ(run("n:addChild(mg.Node:create(), 1, '7')"), "");
    EXPECT_NE(node->getChildByTag(7), nullptr);
}

// fx.Box is plain and not reference counted, and destroyed counts its deletes, so it is reset
// first.
TEST_F(GeneratedBindings, PlainObjectsAndCollectors) {
    fx::Box::destroyed = 0;
    // A box made with new is deleted once its dropped value is collected, which brings the count
    // to 1.
    EXPECT_EQ(run("local b = fx.Box:new(3) assert(b:getSize() == 3) b = nil collectgarbage() collectgarbage()"), "");
    EXPECT_EQ(fx::Box::destroyed, 1);
    // The collector is a field of the class table: called by a script, it
    // deletes only what Lua owns, once, and the value's collection then
    // deletes nothing more.
    EXPECT_EQ(run(R"(
        local collect = fx.Box[".collector"]
        local b = fx.Box:new(2)
        collect(b)
        collect(b)
        assert(not pcall(b.getSize, b))
        collect(fx.Plain:instance())
        collect(5)
        collect(fx.Box)
        b = nil
        collectgarbage()
        collectgarbage()
    )"), "");
    // Exactly one more delete happened, for the box collected by hand. The second call on that
    // box, the Plain singleton, a number and the class table itself deleted nothing.
    EXPECT_EQ(fx::Box::destroyed, 2);
    // After the collector runs, the value still exists but its object is gone, so getSize reports
    // an invalid 'cobj'.
    EXPECT_EQ(errorOf("function() local b = fx.Box:new(1) fx.Box['.collector'](b) return b:getSize() end"),
              "invalid 'cobj' in function 'lua_fx_Box_getSize'");
}

// The older flavour: setters return nothing, and a wrong argument type leaves the call without
// effect and without error. Wrong counts and setBlend's bad argument still raise.
TEST_F(GeneratedBindings, OldFlavour) {
    EXPECT_EQ(run(R"(
        local o = fx.Old:new()
        assert(select('#', o:setValue(4)) == 0)             -- no chaining
        assert(select('#', o:setValue("x")) == 0 and o:getValue() == 4)  -- silent failure
        local made = fx.Old:create("t", "f")
        assert(made and tolua.type(made) == "fx.Old")
    )"), "");
    EXPECT_EQ(errorOf("fx.Old.setBlend, fx.Old:new(), 5"), "invalid arguments in function 'lua_fx_Old_setBlend'");
    EXPECT_EQ(errorOf("fx.Old.new, fx.Old, 1"), "fx.Old:new has wrong number of arguments: 1, was expecting 0 \n");
    EXPECT_EQ(errorOf("fx.Old.create, fx.Old, 't'"), "fx.Old:create has wrong number of arguments: 1, was expecting 2");
}

TEST_F(GeneratedBindings, ManualRowsAreSetIntoTheirClassTables) {
    // The marker string below checks that each registration function leaves the stack as it found
    // it.
    lua_pushstring(L, "below");
    const int top = lua_gettop(L);
    // Both functions return 0. In the chunk that follows, the later row for twice replaces the
    // earlier one, and the hand-written add replaces the generated one. Extra waits until its own
    // group's function runs.
    EXPECT_EQ(lua_fx_manual_register_module(L), 0);
    EXPECT_EQ(lua_fx_tools_register(L), 0);
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_EQ(run(R"(
        assert(c:twice() == "twice again")             -- a name set twice keeps the last
        assert(c:add(1) == "hand add")                 -- takes the place of the generated add
        assert(c:addTwo(1, 2) == 3)                    -- the other generated names stay
        assert(fx.Counter.extra == nil)                -- another group's row waits for its group
        assert(fx.tools.answer() == 42)
    )"), "");
    // Running the other group's function sets extra into Counter's table, again without changing
    // the stack height.
    lua_fx_old_Counter_extend(L);
    EXPECT_EQ(lua_gettop(L), top);
    EXPECT_EQ(run("assert(c:extra() == 'extra')"), "");
    // Given a null state, both functions still return 0.
    EXPECT_EQ(lua_fx_manual_register_module(nullptr), 0);
    EXPECT_EQ(lua_fx_tools_register(nullptr), 0);
}

// The fixture's classes on the script engine's state, which cuts loose the
// values of destroyed objects.
class GeneratedBindingsOnTheEngine : public luatest::LuaEngineFixture {
protected:
    // Both generated modules are registered on the engine fixture's state, after its own setup.
    void SetUp() override {
        LuaEngineFixture::SetUp();
        lua_mg_register_module(L);
        lua_fx_register_module(L);
    }
};

// A finalizer run inside a call (by the string that a number read as a text
// makes) releases the last reference of the object the call is made on, or
// of an object argument read before: the call refuses it as one gone before
// the call, also in a later shape of the same count, whose own arguments
// (numbers) run no Lua.
TEST_F(GeneratedBindingsOnTheEngine, ObjectsAFinalizerLetsGoInsideTheCallAreRefused) {
    // Each case gives the global to release, the Counter function to call, pcall's argument list,
    // and the expected message.
    struct Case {
        const char* released;
        const char* function;
        const char* args;
        const char* error;
    };
    const Case cases[] = {
        // the first shape fails once its text is read, the second reads numbers
        {"c", "shaped", "c, 5, 6", "invalid 'cobj' in function 'lua_fx_Counter_shaped'"},
        // a required object
        {"d", "adoptNamed", "c, d, 7", "invalid arguments in function 'lua_fx_Counter_adoptNamed'"},
    };
    for (const Case& k : cases) {
        // Both objects are retained by the script, and after the pool drains those retains are
        // their only references, so a single release frees each one.
        run("c, d = fx.Counter:new(), fx.Counter:new() c:retain() d:retain()");
        mg::PoolManager::getInstance()->getCurrentPool()->clear();  // the script's retains are the last
        // The chunk leaves a finalizer that releases target, and sets the collector's pause and
        // step multiplier to 0. The finalizer can then run during the call, when a number argument
        // is made into a string. The call must fail and target must be null afterwards. The
        // collector settings return to 200 before the asserts.
        const std::string chunk = std::string("local target, call = ") + k.released + ", c." + k.function + R"(
            local release = target.release
            local function leaveFinalizer()
                collectgarbage("stop")
                getmetatable(newproxy(true)).__gc = function() release(target) end
                collectgarbage("setpause", 0)
                collectgarbage("setstepmul", 0)
                collectgarbage("restart")
            end
            leaveFinalizer()
            local ok, e = pcall(call, )" + k.args + R"()
            collectgarbage("setpause", 200)
            collectgarbage("setstepmul", 200)
            assert(not ok, "no error")
            assert(tolua.isnull(target), "not released")
            return e
        )";
        std::string error;
        // As in errorOf, a failure of the chunk itself comes back in parentheses so it never
        // matches a binding message.
        if (luaL_loadstring(L, chunk.c_str()) || lua_pcall(L, 0, 1, 0))
            error = std::string("(") + lua_tostring(L, -1) + ")";
        else
            error = lua_tostring(L, -1);
        // The stack is emptied on both paths before the next case.
        lua_settop(L, 0);
        EXPECT_EQ(error, k.error) << k.function;
        // Whichever of c and d is still alive is released and both globals are cleared, so each
        // case starts from new objects.
        run("for _, o in ipairs({c, d}) do if not tolua.isnull(o) then o:release() end end c, d = nil, nil");
    }
}

// On a bare state, where no class is registered, the manual registration adds nothing.
TEST(ManualRegistration, AClassThatIsNotRegisteredGetsNothing) {
    lua_State* L = luaL_newstate();
    // The marker checks that the registration leaves exactly this one value on the stack.
    lua_pushstring(L, "below");
    EXPECT_EQ(lua_fx_manual_register_module(L), 0);
    EXPECT_EQ(lua_gettop(L), 1);
    // A nil registry entry under "fx.Counter" shows that the registration created nothing for the
    // class.
    lua_pushstring(L, "fx.Counter");
    lua_rawget(L, LUA_REGISTRYINDEX);
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_close(L);
}

}  // namespace

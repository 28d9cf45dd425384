/*
 * Tests the readers and writers that move engine containers between C++ and Lua tables:
 * ValueVector, ValueMap, ValueMapIntKey, the old __Array and __Dictionary, typed lists, and runs
 * of call arguments. Each result is turned into canonical text by show, showMap or showObject,
 * with map keys sorted, so tests compare plain strings. The fixture installs RaisingEngine, so an
 * unsupported element is logged as an assertion line, except inside inScriptCall, which flags the
 * engine and runs the reader under lua_pcall so the assertion becomes a Lua error. put evaluates
 * an expression into a global and leaves its value at stack position 1 for the readers. The last
 * test repeats the raising check with the real LuaEngine.
 */
#include <algorithm>
#include <climits>
#include <functional>
#include <sstream>

#include "tests/cpp/scripting/ConversionTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/ScriptSupport.h"
#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__Bool.h"
#include "engine/deprecated/__Dictionary.h"
#include "engine/deprecated/__Double.h"
#include "engine/deprecated/__Integer.h"
#include "engine/deprecated/__String.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/core/LuaEngine.h"

namespace convtest {
namespace {

// A script engine that raises the assertion as a Lua error while a test says
// a script call is running, as the real one does.
class RaisingEngine : public mg::ScriptEngineProtocol {
public:
    explicit RaisingEngine(lua_State* state) : L(state) {}
    int getScriptKind() override { return 1; }
    void dropScriptObject(mg::Ref*) override {}
    void releaseHandler(int) override {}
    int rebindHandler(int) override { return 0; }
    int runScriptText(const char*) override { return 0; }
    int executeScriptFile(const char*) override { return 0; }
    int executeNamedGlobal(const char*) override { return 0; }
    int dispatchScriptEvent(mg::EngineEventRecord*) override { return 0; }
    bool forwardConfigToScript(int, const std::string&) override { return false; }
    bool reportAssert(const char* message) override {
        // Outside a flagged call it returns false, and the tests then expect a plain "Assert
        // failed:" log line.
        if (!inCall) return false;
        // luaL_error raises a Lua error that unwinds to the lua_pcall in inScriptCall, carrying
        // the text that the tests compare.
        luaL_error(L, "ASSERT FAILED ON LUA EXECUTE: %s", message ? message : "");
        return true;
    }
    lua_State* L;
    // Set only by inScriptCall, and only for the length of its lua_pcall.
    bool inCall = false;
};

class ContainerTables : public LuaFixture {
public:
    void SetUp() override {
        LuaFixture::SetUp();
        engine = new RaisingEngine(L);
        mg::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    }
    void TearDown() override {
        // The engine is removed before the base fixture tears down the state it was built with.
        mg::ScriptEngineManager::getInstance()->removeScriptEngine();
        LuaFixture::TearDown();
    }

    // Leaves the value of expression at stack position 1.
    void put(const std::string& expression) {
        // Emptying the stack first puts the evaluated value at index 1, the index the readers are
        // called with.
        lua_settop(L, 0);
        run("__arg = " + expression);
        lua_getglobal(L, "__arg");
    }

    // Calls body inside a protected call that counts as a script call; the
    // error text, or "" when none was raised.
    template <class Body>
    std::string inScriptCall(Body body) {
        struct Call {
            Body* body;
            // The function receives the light userdata at index 1 and the caller's stack after it.
            static int run(lua_State* S) {
                auto* call = static_cast<Call*>(lua_touserdata(S, 1));
                // Removing the userdata moves the caller's values back to their old indices, so
                // body can still read index 1.
                lua_remove(S, 1);
                (*call->body)();
                return 0;
            }
        } call{&body};
        engine->inCall = true;
        lua_pushcfunction(L, Call::run);
        // The stack becomes [Call::run, &call, caller's values...], so the count below passes
        // &call and every value the caller left.
        lua_insert(L, 1);
        lua_pushlightuserdata(L, &call);
        lua_insert(L, 2);
        // With no message handler, a raised error leaves its message on top of the stack.
        const int status = lua_pcall(L, lua_gettop(L) - 1, 0, 0);
        // Cleared whether or not the call raised, so later reads in the test log instead of
        // raising.
        engine->inCall = false;
        std::string error = status ? lua_tostring(L, -1) : "";
        lua_settop(L, 0);
        return error;
    }

    RaisingEngine* engine = nullptr;
    // Objects the old-container readers create go into this pool. Tests that put stack-allocated
    // nodes into arrays clear it before those nodes are destroyed.
    mg::AutoreleasePool pool;
};

// A canonical text of a value: d1.5 double, i2 integer, f float, b byte,
// "s" string, [..] vector, {k:..} map with sorted keys, <k:..> int-key map.
std::string show(const mg::Value& v);

std::string show(const mg::ValueVector& vector) {
    std::string s = "[";
    // For example, a vector holding the double 1 and the string "a" prints as [d1,"a"].
    for (size_t i = 0; i < vector.size(); ++i) s += (i ? "," : "") + show(vector[i]);
    return s + "]";
}

template <class Map>
std::string showMap(const Map& map, const char* open, const char* close) {
    std::vector<std::string> parts;
    for (const auto& e : map) {
        std::ostringstream o;
        o << e.first << ':' << show(e.second);
        parts.push_back(o.str());
    }
    // Sorting the "key:value" texts makes the result independent of map order. Keys sort as text,
    // so "2.5:..." comes before "2:..." and "-3:..." before "0:...".
    std::sort(parts.begin(), parts.end());
    std::string s = open;
    for (size_t i = 0; i < parts.size(); ++i) s += (i ? "," : "") + parts[i];
    return s + close;
}

std::string show(const mg::Value& v) {
    std::ostringstream o;
    switch (v.getType()) {
        case mg::Value::Type::NONE: return "none";
        case mg::Value::Type::BYTE: o << 'b' << v.asInt(); break;
        case mg::Value::Type::INTEGER: o << 'i' << v.asInt(); break;
        case mg::Value::Type::FLOAT: o << 'f' << v.asFloat(); break;
        case mg::Value::Type::DOUBLE: o << 'd' << v.asDouble(); break;
        case mg::Value::Type::BOOLEAN: o << (v.asBool() ? "true" : "false"); break;
        case mg::Value::Type::STRING: o << '"' << v.asString() << '"'; break;
        case mg::Value::Type::VECTOR: return show(v.asValueVector());
        case mg::Value::Type::MAP: return showMap(v.asValueMap(), "{", "}");
        case mg::Value::Type::INT_KEY_MAP: return showMap(v.asIntKeyMap(), "<", ">");
    }
    return o.str();
}

// A canonical text of an old-container object.
std::string showObject(mg::Ref* object) {
    // Checked one dynamic_cast at a time; the first type that matches decides the text.
    if (auto* s = dynamic_cast<mg::__String*>(object)) return std::string("\"") + s->getCString() + "\"";
    if (auto* i = dynamic_cast<mg::__Integer*>(object)) return "i" + std::to_string(i->getValue());
    if (auto* d = dynamic_cast<mg::__Double*>(object)) {
        std::ostringstream o;
        o << 'd' << d->getValue();
        return o.str();
    }
    if (auto* b = dynamic_cast<mg::__Bool*>(object)) return b->getValue() ? "true" : "false";
    if (auto* a = dynamic_cast<mg::__Array*>(object)) {
        std::string s = "[";
        for (auto it = a->begin(); it != a->end(); ++it) s += (it != a->begin() ? "," : "") + showObject(*it);
        return s + "]";
    }
    if (auto* d = dynamic_cast<mg::__Dictionary*>(object)) {
        std::vector<std::string> parts;
        for (const auto& e : *d) parts.push_back(e.getStrKey() + ":" + showObject(e.getObject()));
        std::sort(parts.begin(), parts.end());
        std::string s = "{";
        for (size_t i = 0; i < parts.size(); ++i) s += (i ? "," : "") + parts[i];
        return s + "}";
    }
    // Any object derived from Node prints as "node"; any other non-null object prints as "object".
    if (dynamic_cast<Node*>(object)) return "node";
    return object ? "object" : "null";
}

TEST_F(ContainerTables, ValueReaders) {
    struct Case {
        const char* table;
        const char* vector;  // read as a ValueVector
        const char* map;     // read as a ValueMap
    };
    // Numbers read as doubles (d1), and a nested table becomes a vector when it has an element at
    // position 1, otherwise a map: {5} gives [d5], {nil, 2} gives {2:d2}. The vector reader skips
    // holes and non-integer keys ('a', nil, 'c', 'd' gives three elements), while the map reader
    // keeps keys 1, 3 and 4 as text. A boolean key is dropped, and the key 2.5 is kept as "2.5".
    const Case cases[] = {
        {"{1, 'a', true, {x = 1}, {5}}", "[d1,\"a\",true,{x:d1},[d5]]",
         "{1:d1,2:\"a\",3:true,4:{x:d1},5:[d5]}"},
        {"{{}, {nil, 2}}", "[{},{2:d2}]", "{1:{},2:{2:d2}}"},
        {"{'a', nil, 'c', 'd'}", "[\"a\",\"c\",\"d\"]", "{1:\"a\",3:\"c\",4:\"d\"}"},
        {"{a = 1, [2] = 'b', [true] = 0, [2.5] = false}", "[\"b\"]", "{2.5:false,2:\"b\",a:d1}"},
        {"{'10', 1e300}", "[\"10\",d1e+300]", "{1:\"10\",2:d1e+300}"},
    };
    for (const Case& c : cases) {
        put(c.table);
        mg::ValueVector vector;
        ASSERT_TRUE(valueVectorFromLua(L, 1, &vector));
        EXPECT_EQ(show(vector), c.vector) << c.table;
        mg::ValueMap map;
        ASSERT_TRUE(valueMapFromLua(L, 1, &map));
        EXPECT_EQ(showMap(map, "{", "}"), c.map) << c.table;
        // Reading leaves the stack at the height it had before.
        EXPECT_EQ(lua_gettop(L), 1);
    }

    put("{['7'] = 1, [8] = 2, x = 3, ['99999999999'] = 4, ['-3'] = 5}");
    // Existing entries stay unless the table overwrites them: 8 takes the table's 2, and 1 keeps
    // "kept".
    mg::ValueMapIntKey intKeys{{8, mg::Value("old")}, {1, mg::Value("kept")}};
    ASSERT_TRUE(valueMapIntKeyFromLua(L, 1, &intKeys));
    // Keys are converted to int: '7' gives 7 and '-3' gives -3, the non-numeric 'x' gives 0, and
    // '99999999999', out of int range, gives -2147483648.
    EXPECT_EQ(showMap(intKeys, "<", ">"), "<-2147483648:d4,-3:d5,0:d3,1:\"kept\",7:d1,8:d2>");

    // Readers add to what the output holds.
    put("{'b'}");
    mg::ValueVector existing{mg::Value("a")};
    // A negative index counts from the top of the stack.
    ASSERT_TRUE(valueVectorFromLua(L, -1, &existing));
    EXPECT_EQ(show(existing), "[\"a\",\"b\"]");

    // Not a table: one report, nothing added.
    put("'x'");
    clearLog();
    // With a null output the call fails without a report; the single log line checked below comes
    // from the next call.
    EXPECT_FALSE(valueMapFromLua(L, 1, nullptr, "f"));
    EXPECT_FALSE(valueVectorFromLua(L, 1, &existing, "mg.FileUtils:writeToFile"));
    EXPECT_EQ(existing.size(), 2u);
    ASSERT_EQ(logLines().size(), 1u);
    // The report names the function, the argument position, the Lua type found and the type
    // expected.
    EXPECT_EQ(logLines()[0], "error:\n     mg.FileUtils:writeToFile argument #1 is 'string'; 'table' expected.\n");
}

TEST_F(ContainerTables, ValueFromLuaTakesTheLuaType) {
    struct Case {
        const char* expression;
        const char* value;
    };
    // A function or nil leaves the value as it was but still returns true; {} becomes a map,
    // because it has no position 1.
    for (const Case& c : {Case{"{3}", "[d3]"}, Case{"{}", "{}"}, Case{"'12'", "\"12\""}, Case{"false", "false"},
                          Case{"0.5", "d0.5"}, Case{"print", "\"keep\""}, Case{"nil", "\"keep\""}}) {
        put(c.expression);
        mg::Value value("keep");
        EXPECT_TRUE(valueFromLua(L, 1, &value));
        EXPECT_EQ(show(value), c.value) << c.expression;
    }
    lua_settop(L, 0);
    mg::Value value("keep");
    // Index 3 is above the empty stack's top, which counts as absent: true, with the value
    // unchanged.
    EXPECT_TRUE(valueFromLua(L, 3, &value));  // absent
    EXPECT_EQ(show(value), "\"keep\"");
    // A null state returns false without writing a log line.
    EXPECT_FALSE(valueFromLua(nullptr, 1, &value));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ContainerTables, UnsupportedElementsRaiseDuringScriptCallsElseAreSkipped) {
    // The function under f and the coroutine inside v each log one assertion and are left out, so
    // v keeps d1 and d2.
    put("{a = 1, f = print, v = {1, coroutine.create(print), 2}}");
    mg::ValueMap map;
    ASSERT_TRUE(valueMapFromLua(L, 1, &map));
    EXPECT_EQ(showMap(map, "{", "}"), "{a:d1,v:[d1,d2]}");
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Assert failed: not supported type",
                                                    "Assert failed: not supported type"}));

    put("{f = print}");
    mg::ValueMap inCall;
    // In a script call, the first unsupported element raises and ends the read.
    std::string error = inScriptCall([&] { valueMapFromLua(L, 1, &inCall); });
    EXPECT_EQ(error, "ASSERT FAILED ON LUA EXECUTE: not supported type");

    struct ListCase {
        const char* table;
        std::function<bool(lua_State*)> read;
        const char* message;
    };
    std::vector<std::string> strings;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<unsigned short> shorts;
    const ListCase lists[] = {
        {"{'a', {}}", [&](lua_State* S) { return stringListFromLua(S, 1, &strings); }, "string type is needed"},
        {"{1, 'x'}", [&](lua_State* S) { return intListFromLua(S, 1, &ints); }, "int type is needed"},
        {"{true}", [&](lua_State* S) { return floatListFromLua(S, 1, &floats); }, "float type is needed"},
        {"{1, nil, 2, 3}", [&](lua_State* S) { return ushortListFromLua(S, 1, &shorts); },
         "unsigned short type is needed"},
    };
    for (const ListCase& c : lists) {
        put(c.table);
        clearLog();
        // Outside a script call, a bad element logs one assertion and is skipped, and the reader
        // still returns true.
        EXPECT_TRUE(c.read(L));
        EXPECT_EQ(logLines(), std::vector<std::string>{std::string("Assert failed: ") + c.message});
        put(c.table);
        EXPECT_EQ(inScriptCall([&] { c.read(L); }), std::string("ASSERT FAILED ON LUA EXECUTE: ") + c.message);
    }
    // Each list was read twice; the raising read ended at its bad element.
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(ints, (std::vector<int>{1, 1}));
    EXPECT_TRUE(floats.empty());
    // Traced per list: strings gets "a" from each read, and the raising read stops at {}. ints
    // gets 1 from each read. floats gets nothing, because true is the first element. shorts first
    // gets 1, 2 and 3 with the nil hole skipped, then 1 from the raising read before it stops at
    // the hole.
    EXPECT_EQ(shorts, (std::vector<unsigned short>{1, 2, 3, 1}));
}

TEST_F(ContainerTables, SelfReferencingAndDeepTablesStopAtTheNestingLimit) {
    run("selfish = {}; selfish[1] = selfish; selfish.me = selfish");
    // Builds a chain of 500 nested tables, deeper than the nesting limit.
    run("deep = {}; local t = deep; for i = 1, 500 do t[1] = {}; t = t[1] end");
    for (const char* name : {"selfish", "deep"}) {
        put(name);
        clearLog();
        mg::ValueVector vector;
        ASSERT_TRUE(valueVectorFromLua(L, 1, &vector));
        EXPECT_EQ(logLines(), std::vector<std::string>{"Assert failed: not supported type"}) << name;
        int depth = 0;
        // Follows the first element down while it is a non-empty vector; for both tables the
        // descent ends at kMaxContainerNesting levels.
        for (const mg::ValueVector* v = &vector; !v->empty(); v = &v->front().asValueVector()) ++depth;
        EXPECT_EQ(depth, kMaxContainerNesting) << name;

        clearLog();
        mg::__Array* array = nullptr;
        ASSERT_TRUE(arrayFromLua(L, 1, &array));
        EXPECT_EQ(logLines(), std::vector<std::string>{"Assert failed: not supported type"}) << name;

        put(name);
        // The same limit, reached during a script call, ends the read with the Lua error.
        EXPECT_EQ(inScriptCall([&] {
                      mg::ValueMap map;
                      valueMapFromLua(L, 1, &map);
                  }),
                  "ASSERT FAILED ON LUA EXECUTE: not supported type");
    }
    put("selfish");
    mg::Value value;
    // The self-referencing table reads as a vector, because selfish[1] exists.
    EXPECT_TRUE(valueFromLua(L, 1, &value));
    EXPECT_EQ(value.getType(), mg::Value::Type::VECTOR);
}

TEST_F(ContainerTables, ArgumentReaders) {
    Node node;
    Box box;
    lua_settop(L, 0);
    pushObject(&node, "mg.Node");
    lua_pushnumber(L, 1);
    lua_pushnil(L);
    lua_pushstring(L, "a");
    mg::ValueVector values;
    // With a count of 3, the arguments after position 1 are read: 1, nil and "a". The nil logs one
    // assertion and is skipped.
    EXPECT_TRUE(valueVectorFromLuaArgs(L, 3, &values));
    EXPECT_EQ(show(values), "[d1,\"a\"]");
    EXPECT_EQ(logLines(), std::vector<std::string>{"Assert failed: not supported type"});
    // A count of 0 reads nothing and returns false.
    EXPECT_FALSE(valueVectorFromLuaArgs(L, 0, &values));

    lua_settop(L, 0);
    pushObject(&node, "mg.Node");
    lua_pushnumber(L, 2.7);
    lua_pushstring(L, "s");
    lua_pushboolean(L, 1);
    pushObject(&node, "mg.Node");
    mg::__Array* array = nullptr;
    // Positions 2 to 5 are read. 2.7 becomes the integer 2 here, unlike the doubles in tables, and
    // the boolean leaves no element.
    EXPECT_TRUE(arrayFromLuaArgs(L, 4, &array));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(showObject(array), "[i2,\"s\",node]");
    EXPECT_FALSE(arrayFromLuaArgs(L, 0, &array));

    lua_settop(L, 0);
    pushObject(&node, "mg.Node");
    lua_pushstring(L, "before");
    pushObject(&box, "mg.AABB");
    lua_pushstring(L, "after");
    clearLog();
    array = nullptr;
    // The mg.AABB at position 3 is not an mg.Ref, so reading stops with a type report and returns
    // false, but the array keeps what came before it.
    EXPECT_FALSE(arrayFromLuaArgs(L, 3, &array));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(showObject(array), "[\"before\"]");
    EXPECT_EQ(logLines(), std::vector<std::string>{"error:\n      argument #3 is 'mg.AABB'; 'mg.Ref' expected.\n"});
    pool.clear();  // the arrays hold the stack objects
}

TEST_F(ContainerTables, OldArrayAndDictionaryReaders) {
    Node node;
    Box box;
    Node gone;
    lua_settop(L, 0);
    pushObject(&node, "mg.Node");
    lua_setglobal(L, "node");
    pushObject(&box, "mg.AABB");
    lua_setglobal(L, "box");
    pushObject(&gone, "mg.Node");
    *static_cast<void**>(lua_touserdata(L, -1)) = nullptr;  // as after the engine destroyed it
    lua_setglobal(L, "gone");

    put("{1.5, 'a', true, node, gone, {x = 1}, {5, {}}, nil, 'z'}");
    mg::__Array* array = nullptr;
    ASSERT_TRUE(arrayFromLua(L, 1, &array));
    // The nulled userdata "gone", the nil hole and the empty table inside {5, {}} leave no element
    // and no log line; {x = 1} becomes a dictionary.
    EXPECT_EQ(showObject(array), "[d1.5,\"a\",true,node,{x:d1},[d5],\"z\"]");
    EXPECT_TRUE(logLines().empty());

    put("{box, print}");
    ASSERT_TRUE(arrayFromLua(L, 1, &array));
    EXPECT_EQ(showObject(array), "[]");
    // The non-Ref userdata and the function each log one assertion, leaving the array empty.
    EXPECT_EQ(logLines().size(), 2u);
    lua_pushlightuserdata(L, &node);
    lua_setglobal(L, "raw");
    put("{raw}");
    // A light userdata is also unsupported, and inside a script call it raises.
    EXPECT_EQ(inScriptCall([&] { arrayFromLua(L, 1, &array); }), "ASSERT FAILED ON LUA EXECUTE: not supported type");

    put("{}");
    mg::__Array* untouched = reinterpret_cast<mg::__Array*>(&box);
    EXPECT_TRUE(arrayFromLua(L, 1, &untouched));
    // An empty table leaves the output pointer as it was; the pointer is only compared, never used
    // as an array.
    EXPECT_EQ(untouched, reinterpret_cast<mg::__Array*>(&box));

    put("{a = 'x', [1.5] = true, [false] = 1, n = gone, t = {1}}");
    mg::__Dictionary* dictionary = nullptr;
    ASSERT_TRUE(dictionaryFromLua(L, 1, &dictionary));
    // The false key and the nulled "gone" value are dropped, and the key 1.5 is kept as text.
    EXPECT_EQ(showObject(dictionary), "{1.5:true,a:\"x\",t:[d1]}");
    put("{[false] = 1}");
    ASSERT_TRUE(dictionaryFromLua(L, 1, &dictionary));
    // A table whose only key is false gives a null dictionary.
    EXPECT_EQ(dictionary, nullptr);
    put("5");
    clearLog();
    // A value that is not a table gives false and one report.
    EXPECT_FALSE(dictionaryFromLua(L, 1, &dictionary, "f"));
    EXPECT_EQ(logLines().size(), 1u);
    pool.clear();  // the arrays hold the stack objects
}

TEST_F(ContainerTables, ListReaders) {
    put("{'a', 5, 0.5}");
    std::vector<std::string> strings;
    ASSERT_TRUE(stringListFromLua(L, 1, &strings));
    // Numbers become text ("5", "0.5"), and the table stays in place on the stack.
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "5", "0.5"}));
    EXPECT_EQ(lua_type(L, 1), LUA_TTABLE);

    put("{1.9, '2', -3.5, 3e9}");
    std::vector<int> ints;
    ASSERT_TRUE(intListFromLua(L, 1, &ints));
    // Values truncate toward zero (1.9 gives 1, -3.5 gives -3), the string '2' gives 2, and 3e9,
    // out of int range, gives INT32_MIN.
    EXPECT_EQ(ints, (std::vector<int>{1, 2, -3, INT32_MIN}));
    std::vector<float> floats;
    ASSERT_TRUE(floatListFromLua(L, 1, &floats));
    EXPECT_EQ(floats, (std::vector<float>{1.9f, 2, -3.5f, 3e9f}));
    put("{-1, 65537}");
    std::vector<unsigned short> shorts;
    ASSERT_TRUE(ushortListFromLua(L, 1, &shorts));
    // Values wrap modulo 65536: -1 gives 65535, and 65537 gives 1.
    EXPECT_EQ(shorts, (std::vector<unsigned short>{65535, 1}));

    clearLog();
    lua_settop(L, 1);
    // Position 2 is above the top and counts as absent: false with no report.
    EXPECT_FALSE(stringListFromLua(L, 2, &strings, "f"));  // absent: no report
    EXPECT_TRUE(logLines().empty());
    put("7");
    EXPECT_FALSE(intListFromLua(L, 1, &ints, "mg.Node:f"));
    EXPECT_EQ(logLines(), std::vector<std::string>{"error:\n     mg.Node:f argument #1 is 'number'; 'table' expected.\n"});
}

// A Lua string is its bytes: a zero byte inside it ends nothing.
TEST_F(ContainerTables, StringsWithZeroBytesKeepTheirWholeLength) {
    const std::string text("a\0b", 3);
    put("'a\\0b'");
    mg::Value value;
    ASSERT_TRUE(valueFromLua(L, 1, &value));
    // The value keeps all 3 bytes, including the zero byte.
    EXPECT_EQ(value.asString(), text);

    put("{'a\\0b', k = 'a\\0b'}");
    mg::ValueVector vector;
    ASSERT_TRUE(valueVectorFromLua(L, 1, &vector));
    EXPECT_EQ(show(vector), show(mg::ValueVector{mg::Value(text)}));
    mg::ValueMap map;
    ASSERT_TRUE(valueMapFromLua(L, 1, &map));
    EXPECT_EQ(map["k"].asString(), text);
    std::vector<std::string> strings;
    ASSERT_TRUE(stringListFromLua(L, 1, &strings));
    EXPECT_EQ(strings, std::vector<std::string>{text});
    mg::__Array* array = nullptr;
    ASSERT_TRUE(arrayFromLua(L, 1, &array));
    auto* element = dynamic_cast<mg::__String*>(array->getObjectAtIndex(0));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->length(), 3);

    put("'a\\0b'");
    lua_pushnil(L);
    lua_insert(L, 1);  // the arguments begin at 2
    // A count of 1 reads the single argument at position 2.
    ASSERT_TRUE(arrayFromLuaArgs(L, 1, &array));
    element = dynamic_cast<mg::__String*>(array->getObjectAtIndex(0));
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->length(), 3);
    pool.clear();
}

TEST_F(ContainerTables, ValueWritersAndRoundTrips) {
    lua_settop(L, 0);
    const mg::Value byte(static_cast<unsigned char>(1));
    valueToLua(L, byte);
    valueToLua(L, mg::Value());
    ASSERT_EQ(lua_gettop(L), 2);
    EXPECT_EQ(lua_tointeger(L, 1), 1);  // a single byte is its number; in containers it is left out
    EXPECT_TRUE(lua_type(L, 1) == LUA_TNUMBER && lua_isnil(L, 2));

    struct Case {
        std::function<void()> write;
        const char* table;
    };
    // Byte values are left out of containers and the vector is renumbered, so {byte, 2, byte, "s"}
    // gives [1]=2, [2]="s". A NONE value under int key 7 is dropped as well.
    const Case cases[] = {
        {[&] { valueVectorToLua(L, {byte, mg::Value(2), byte, mg::Value("s")}); }, "{[1]=2,[2]=\"s\"}"},
        {[&] { valueMapToLua(L, {{"a", mg::Value(1.5f)}, {"b", byte}, {"c", mg::Value(true)}}); },
         "{a=1.5,c=true}"},
        {[&] { valueMapIntKeyToLua(L, {{5, mg::Value("x")}, {-3, mg::Value(1)}, {7, mg::Value()}}); },
         "{-3=1,5=\"x\"}"},
        {[&] {
             valueToLua(L, mg::Value(mg::ValueMap{{"v", mg::Value(mg::ValueVector{mg::Value(1), mg::Value()})},
                                                  {"k", mg::Value(mg::ValueMapIntKey{{2, mg::Value(false)}})}}));
         },
         "{k={2=false},v={[1]=1}}"},
        {[&] { stringListToLua(L, {"a", std::string("b\0c", 3)}); }, "{[1]=\"a\",[2]=\"b\\0c\"}"},
        {[&] { intListToLua(L, {1, -2}); }, "{[1]=1,[2]=-2}"},
        {[&] { floatListToLua(L, {0.5f}); }, "{[1]=0.5}"},
        {[&] { ushortListToLua(L, {65535}); }, "{[1]=65535}"},
        {[&] { valueVectorToLua(L, {}); }, "{}"},
    };
    for (const Case& c : cases) {
        lua_settop(L, 0);
        c.write();
        ASSERT_EQ(lua_gettop(L), 1) << c.table;
        EXPECT_EQ(describe(1), c.table);
    }
    // The call is made with a null state; the test only requires it to return.
    valueMapToLua(nullptr, {});

    // Write, read back: the same container (numbers come back as doubles).
    mg::ValueMap map{{"n", mg::Value(2.5)},
                     {"s", mg::Value("text")},
                     {"v", mg::Value(mg::ValueVector{mg::Value(true), mg::Value(mg::ValueMap{{"x", mg::Value(1.0)}})})},
                     {"m", mg::Value(mg::ValueMap{{"deep", mg::Value(mg::ValueVector{mg::Value(3.0)})}})}};
    lua_settop(L, 0);
    valueMapToLua(L, map);
    mg::ValueMap back;
    ASSERT_TRUE(valueMapFromLua(L, 1, &back));
    EXPECT_EQ(show(mg::Value(back)), show(mg::Value(map)));
    // Besides the canonical text, the two maps must compare equal as Values.
    EXPECT_EQ(mg::Value(back), mg::Value(map));

    mg::ValueMapIntKey intKeys{{5, mg::Value("x")}, {-1, mg::Value(0.25)}};
    lua_settop(L, 0);
    valueMapIntKeyToLua(L, intKeys);
    mg::ValueMapIntKey intBack;
    ASSERT_TRUE(valueMapIntKeyFromLua(L, 1, &intBack));
    EXPECT_EQ(intBack, intKeys);

    mg::ValueVector vector{mg::Value("a"), mg::Value(mg::ValueVector{}), mg::Value(-1.0)};
    lua_settop(L, 0);
    valueVectorToLua(L, vector);
    mg::ValueVector vectorBack;
    ASSERT_TRUE(valueVectorFromLua(L, 1, &vectorBack));
    // An empty vector reads back as an empty map: {} has no position 1.
    EXPECT_EQ(show(vectorBack), "[\"a\",{},d-1]");
}

}  // namespace
}  // namespace convtest

namespace convtest {
namespace {

// With the real script engine: an unsupported element inside a binding call
// ends that call with the assertion's Lua error; outside a call it is logged.
TEST(ContainerTablesInScriptEngine, UnsupportedElementEndsTheBindingCall) {
    LogCapture log;
    auto* engine = mg::LuaEngine::getInstance();
    mg::ScriptEngineManager::getInstance()->setScriptEngine(engine);
    lua_State* L = engine->getStack()->getState();
    // The binding reads its first argument as a map and returns the number of entries it read.
    lua_register(L, "readMap", [](lua_State* S) -> int {
        mg::ValueMap map;
        valueMapFromLua(S, 1, &map, "readMap");
        lua_pushnumber(S, static_cast<double>(map.size()));
        return 1;
    });
    engine->runScriptText("count = readMap({a = 1, b = 'x'})");
    // selfish nests past the limit, so the assertion raises inside readMap, the script stops
    // before setting reached, and the engine logs the error once.
    engine->runScriptText("selfish = {}; selfish.me = selfish; readMap(selfish); reached = true");
    lua_getglobal(L, "count");
    // The well-formed call counted both entries, a and b.
    EXPECT_EQ(lua_tonumber(L, -1), 2);
    lua_getglobal(L, "reached");
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("ASSERT FAILED ON LUA EXECUTE: not supported type"), std::string::npos);

    log.clear();
    lua_getglobal(L, "selfish");
    mg::ValueMap map;
    // The same table read outside a binding call logs a plain assertion, and the reader returns
    // true.
    EXPECT_TRUE(valueMapFromLua(L, -1, &map));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Assert failed: not supported type"});
    lua_pop(L, 1);
    // Destroying the manager instance drops the engine installed by this test.
    mg::ScriptEngineManager::destroyInstance();
}

}  // namespace
}  // namespace convtest

/*
 * Tests the map from native classes to Lua type names on LuaFixture's registered classes.
 * findLuaTypeName returns the entry for an object's dynamic class or the fallback, and lookup
 * gives each name a number tied to its text. reportConversionError turns tolua++ argument errors
 * into log lines, and isUserTypeOrNil accepts nil or objects of a matching class.
 */
#include "tests/cpp/scripting/ConversionTestSupport.h"
#include "scripting/conversions/ConversionErrors.h"
#include "scripting/conversions/LuaTypeNames.h"

namespace convtest {
namespace {

using TypeNames = LuaFixture;

TEST_F(TypeNames, FindUsesTheMostDerivedRegisteredClassOnly) {
    Sprite sprite;
    Unregistered other;
    Node* asNode = &sprite;
    const char* fallback = "mg.Node";
    // The Node pointer's dynamic class, Sprite, has an entry, so its name wins over the fallback.
    EXPECT_STREQ(findLuaTypeName(asNode, fallback), "mg.Sprite");
    // No walk up the chain: the default itself comes back.
    EXPECT_EQ(findLuaTypeName<Node>(&other, fallback), fallback);
    // With no entry and no fallback, null comes back; a null object gives null even when a
    // fallback is given.
    EXPECT_EQ(findLuaTypeName<Node>(&other, nullptr), nullptr);
    EXPECT_EQ(findLuaTypeName<Node>(nullptr, fallback), nullptr);
    mg::Ref* asRef = &sprite;
    EXPECT_STREQ(findLuaTypeName(asRef, "mg.Ref"), "mg.Sprite");

    // A class without virtual functions is looked up as itself.
    Box box;
    EXPECT_STREQ(findLuaTypeName(&box, "x"), "mg.AABB");

    luaTypeNameByTypeId.clear();
    // Once the map is cleared, even Sprite falls back.
    EXPECT_EQ(findLuaTypeName(asNode, fallback), fallback);
}

// A name's number stands for its text whatever class carries it, and survives the map being emptied.
TEST_F(TypeNames, NumbersFollowNames) {
    // number starts at -1 to show that a missing name writes 0.
    int sprite = 0, box = 0, number = -1;
    EXPECT_STREQ(luaTypeNameByTypeId.lookup(typeid(Sprite), &sprite), "mg.Sprite");
    EXPECT_STREQ(luaTypeNameByTypeId.lookup(typeid(Box), &box), "mg.AABB");
    EXPECT_GT(sprite, 0);
    EXPECT_NE(sprite, box);
    EXPECT_EQ(luaTypeNameByTypeId.lookup(typeid(Unregistered), &number), nullptr);
    EXPECT_EQ(number, 0);
    luaTypeNameByTypeId.clear();
    // The names are re-added under swapped classes, and Unregistered now gets the number Sprite
    // had, because the number goes with the text 'mg.Sprite'.
    luaTypeNameByTypeId[typeid(Unregistered)] = "mg.Sprite";
    luaTypeNameByTypeId[typeid(Sprite)] = "mg.AABB";
    EXPECT_STREQ(luaTypeNameByTypeId.lookup(typeid(Unregistered), &number), "mg.Sprite");
    EXPECT_EQ(number, sprite);
    EXPECT_STREQ(luaTypeNameByTypeId.lookup(typeid(Sprite), &number), "mg.AABB");
    EXPECT_EQ(number, box);
}

TEST_F(TypeNames, ReportFormatsAndFilters) {
    struct Case {
        const char* setup;  // leaves arguments on the stack
        int index;
        int array;
        const char* expected;
        const char* message;
        const char* funcName;
        const char* line;  // nullptr: nothing logged
    };
    // A '#f' prefix selects logging, while '#e', a plain 'error:' or an empty message log nothing.
    // The line is the message without its prefix, then the function name and argument number, the
    // found type and the expected type. The found type is '[no object]' past the top, 'array of
    // ...' when array is set, and 'class X' for a class table.
    const Case cases[] = {
        {"return nil, 'x'", 2, 0, "number", "#ferror:", "mg.Node:setOpacity",
         "error:\n     mg.Node:setOpacity argument #2 is 'string'; 'number' expected.\n"},
        {"return nil", 2, 0, "number", "#ferror:", "mg.Node:setOpacity",
         "error:\n     mg.Node:setOpacity argument #2 is '[no object]'; 'number' expected.\n"},
        {"return nil, nil, 5", 3, 0, "table", "#ferror:", "",
         "error:\n      argument #3 is 'number'; 'table' expected.\n"},
        {"return 1, {}", 2, 1, "number", "#ferror:", "f",
         "error:\n     f argument #2 is array of 'table'; array of 'number' expected.\n"},
        {"return 1, mg.Node", 2, 0, "mg.Sprite", "#ferror:", "f",
         "error:\n     f argument #2 is 'class mg.Node'; 'mg.Sprite' expected.\n"},
        {"return 1", 1, 0, "number", "#eerror:", "f", nullptr},
        {"return 1", 1, 0, "number", "error:", "f", nullptr},
        {"return 1", 1, 0, "number", "", "f", nullptr},
    };
    for (const Case& c : cases) {
        lua_settop(L, 0);
        run(std::string("function args() ") + c.setup + " end");
        lua_getglobal(L, "args");
        // LUA_MULTRET keeps every returned value, so 'return nil, 'x'' puts nil at 1 and 'x' at 2.
        lua_call(L, 0, LUA_MULTRET);
        const int top = lua_gettop(L);
        tolua_Error error{c.index, c.array, c.expected};
        clearLog();
        reportConversionError(L, c.message, &error, c.funcName);
        // Reporting never changes the stack height.
        EXPECT_EQ(lua_gettop(L), top);
        if (c.line) {
            ASSERT_EQ(logLines().size(), 1u) << c.setup;
            EXPECT_EQ(logLines()[0], c.line);
        } else {
            EXPECT_TRUE(logLines().empty()) << c.message;
        }
    }
    tolua_Error error{1, 0, "number"};
    // A null message, a null error or a null state logs nothing.
    reportConversionError(L, nullptr, &error, "f");
    reportConversionError(L, "#ferror:", nullptr, "f");
    reportConversionError(nullptr, "#ferror:", &error, "f");
    EXPECT_TRUE(logLines().empty());
}

TEST_F(TypeNames, UserTypeOrNil) {
    Sprite sprite;
    Texture texture;
    lua_settop(L, 0);
    lua_pushnil(L);
    pushObject(&sprite, "mg.Sprite");
    pushObject(&texture, "mg.Texture2D");
    lua_pushnumber(L, 1);
    // nil passes for any name, even an unregistered one. A Sprite passes as mg.Node and as mg.Ref.
    // A Texture, a number and an index past the top fail, unless the last argument is 1, which
    // lets the empty index pass.
    EXPECT_TRUE(isUserTypeOrNil(L, 1, "mg.Anything", 0));
    EXPECT_TRUE(isUserTypeOrNil(L, 2, "mg.Node", 0));
    EXPECT_TRUE(isUserTypeOrNil(L, 2, "mg.Ref", 0));
    EXPECT_FALSE(isUserTypeOrNil(L, 3, "mg.Node", 0));
    EXPECT_FALSE(isUserTypeOrNil(L, 4, "mg.Node", 0));
    EXPECT_FALSE(isUserTypeOrNil(L, 5, "mg.Node", 0));
    EXPECT_TRUE(isUserTypeOrNil(L, 5, "mg.Node", 1));
    // None of the checks logs anything.
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace convtest

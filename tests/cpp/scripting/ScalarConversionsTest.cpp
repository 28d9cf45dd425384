/*
 * Tests the readers that take a number, boolean or string argument from the Lua stack. readArg
 * puts the value at argument 2 behind a dummy self, runs a reader into a copy of a preset and
 * checks that the stack height has not changed. checkNumbers repeats readArg over pairs of an
 * expression and its expected value. The cases pin down how strings, fractions, out-of-range
 * numbers and non-finite numbers convert, which report a failed read logs, and that a failed read
 * leaves its output untouched.
 */
#include <climits>
#include <cstdint>

#include "tests/cpp/scripting/ConversionTestSupport.h"
#include "scripting/conversions/ScalarConversions.h"

namespace convtest {
namespace {

using Scalars = LuaFixture;

// Puts a dummy self and the value of expression at argument 2, then reads
// argument 2 with reader into a copy of preset.
template <class T, class Reader>
T readArg(LuaFixture& f, lua_State* L, const std::string& expression, Reader reader, T preset, bool* ok) {
    lua_settop(L, 0);
    lua_pushnil(L);
    // An empty expression leaves only self on the stack, which makes argument 2 absent.
    if (!expression.empty()) {
        f.run("__arg = " + expression);
        lua_getglobal(L, "__arg");
    }
    const int top = lua_gettop(L);
    T out = preset;
    *ok = reader(L, 2, &out, "mg.Node:setOpacity");
    // A reader must pop whatever it pushes, or later argument indices in a binding would shift.
    EXPECT_EQ(lua_gettop(L), top) << expression;
    return out;
}

template <class T>
struct NumberCase {
    const char* expression;
    T expected;
};

template <class T, class Reader>
void checkNumbers(LuaFixture& f, lua_State* L, Reader reader, std::initializer_list<NumberCase<T>> cases) {
    for (const auto& c : cases) {
        bool ok = false;
        T value = readArg<T>(f, L, c.expression, reader, T(), &ok);
        EXPECT_TRUE(ok) << c.expression;
        EXPECT_EQ(value, c.expected) << c.expression;
    }
}

TEST_F(Scalars, NumberReadersFollowTheRangeRules) {
    checkNumbers<double>(*this, L, numberFromLua, {{"'10'", 10}, {"-2.5", -2.5}});
    // Fractions truncate toward zero (-7.9 gives -7), and the in-range edges survive (2147483647.5
    // gives INT_MAX). Any value outside the int range, NaN and both infinities come back as
    // INT_MIN, so 2147483648 gives INT_MIN rather than wrapping.
    checkNumbers<int>(*this, L, int32FromLua,
                      {{"'10'", 10}, {"-7.9", -7}, {"2147483647.5", INT_MAX}, {"-2147483648.9", INT_MIN},
                       {"2147483648", INT_MIN}, {"4294967295", INT_MIN}, {"-3e9", INT_MIN}, {"0/0", INT_MIN},
                       {"1/0", INT_MIN}, {"-1/0", INT_MIN}});
    // The unsigned 32-bit reader wraps modulo 2^32 instead: -1 gives 4294967295 and 2^32 + 1 gives
    // 1. NaN and 1e300 give 0, and '7.9' converts and then truncates to 7.
    checkNumbers<unsigned int>(*this, L, uint32FromLua,
                               {{"-1", 4294967295u}, {"2^32 + 1", 1u}, {"4294967295", 4294967295u},
                                {"0/0", 0u}, {"1e300", 0u}, {"'7.9'", 7u}});
    // ulongFromLua also wraps at 2^32, so 2^32 + 3 gives 3.
    checkNumbers<unsigned long>(*this, L, ulongFromLua, {{"-1", 4294967295ul}, {"2^32 + 3", 3ul}});
    // Wraps modulo 65536, so 65541 gives 5 and -1 gives 65535, while 1e20 gives 0.
    checkNumbers<unsigned short>(*this, L, ushortFromLua, {{"-1", 65535}, {"65541", 5}, {"1e20", 0}});
    // uint16FromLua keeps only the low eight bits: 300 gives 44 (300 - 256), 256 gives 0 and -1
    // gives 255.
    checkNumbers<uint16_t>(*this, L, uint16FromLua,
                           {{"255.9", 255}, {"256", 0}, {"300", 44}, {"-1", 255}, {"127.9", 127}});
    // longFromLua follows the 32-bit int rule, so 3e9 gives INT_MIN.
    checkNumbers<long>(*this, L, longFromLua, {{"-7.9", -7}, {"3e9", INT_MIN}});
    // 2^53 comes through exactly, while NaN and 1e19 give LLONG_MIN.
    checkNumbers<long long>(*this, L, longLongFromLua,
                            {{"2^53", 9007199254740992LL}, {"-7.9", -7}, {"0/0", LLONG_MIN}, {"1e19", LLONG_MIN}});
    // None of these reads logs anything, because out-of-range numbers are converted, not rejected.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(Scalars, FailedReadsReportAndKeepTheOutput) {
    struct Case {
        const char* expression;  // "" leaves argument 2 absent
        const char* line;
    };
    // Nil and an absent argument both fail; the absent one is reported as '[no object]'. A
    // non-numeric string and a table fail as well.
    const Case cases[] = {
        {"nil", "error:\n     mg.Node:setOpacity argument #2 is 'nil'; 'number' expected.\n"},
        {"", "error:\n     mg.Node:setOpacity argument #2 is '[no object]'; 'number' expected.\n"},
        {"'ten'", "error:\n     mg.Node:setOpacity argument #2 is 'string'; 'number' expected.\n"},
        {"{}", "error:\n     mg.Node:setOpacity argument #2 is 'table'; 'number' expected.\n"},
    };
    for (const Case& c : cases) {
        clearLog();
        bool ok = true;
        // Each failed read hands back the preset 42 untouched and logs exactly one line.
        EXPECT_EQ(readArg<int>(*this, L, c.expression, int32FromLua, 42, &ok), 42);
        EXPECT_FALSE(ok);
        ASSERT_EQ(logLines().size(), 1u) << c.expression;
        EXPECT_EQ(logLines()[0], c.line);
    }

    // ssize reports carry no function name.
    clearLog();
    bool ok = true;
    EXPECT_EQ(readArg<ssize_t>(*this, L, "true", ssizeFromLua, 5, &ok), 5);
    EXPECT_FALSE(ok);
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0], "error:\n      argument #2 is 'boolean'; 'number' expected.\n");

    clearLog();
    int out = 3;
    double d = 0;
    // A null state or a null output pointer returns false without logging a report.
    EXPECT_FALSE(int32FromLua(nullptr, 1, &out, "f"));
    EXPECT_FALSE(numberFromLua(L, 1, nullptr, "f"));
    EXPECT_FALSE(int32FromLua(L, 1, nullptr, "f"));
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(Scalars, BoolAndStringReaders) {
    struct BoolCase {
        const char* expression;
        bool ok;
        bool value;
    };
    // Only booleans and nil are accepted, and nil reads as false. The number 1, a string and an
    // absent argument fail and leave the preset true.
    for (const BoolCase& c : {BoolCase{"true", true, true}, BoolCase{"false", true, false},
                              BoolCase{"nil", true, false}, BoolCase{"1", false, true}, BoolCase{"'x'", false, true},
                              BoolCase{"", false, true}}) {
        bool ok;
        EXPECT_EQ(readArg<bool>(*this, L, c.expression, boolFromLua, true, &ok), c.value) << c.expression;
        EXPECT_EQ(ok, c.ok) << c.expression;
    }

    struct StringCase {
        const char* expression;
        bool ok;
        const char* value;
    };
    // Numbers convert to their text, and nil reads as an empty string. A string with an embedded
    // zero byte keeps only the part before it ("a"). Booleans, tables and an absent argument fail
    // and keep "keep".
    for (const StringCase& c :
         {StringCase{"'abc'", true, "abc"}, StringCase{"12", true, "12"}, StringCase{"0.5", true, "0.5"},
          StringCase{"nil", true, ""}, StringCase{"'a\\0b'", true, "a"}, StringCase{"true", false, "keep"},
          StringCase{"{}", false, "keep"}, StringCase{"", false, "keep"}}) {
        bool ok;
        EXPECT_EQ(readArg<std::string>(*this, L, c.expression, stringFromLua, "keep", &ok), c.value)
            << c.expression;
        EXPECT_EQ(ok, c.ok) << c.expression;
    }
    // The last case, the absent argument, made the last report.
    EXPECT_EQ(logLines().back(), "error:\n     mg.Node:setOpacity argument #2 is '[no object]'; 'string' expected.\n");

    // Reading a number as text leaves a number in the argument's slot.
    lua_settop(L, 0);
    lua_pushnumber(L, 12);
    std::string text;
    ASSERT_TRUE(stringFromLua(L, 1, &text));
    // lua_tolstring would turn a number slot into a string in place. The slot still holds a number
    // after the read, so a later type check on this argument sees the original type.
    EXPECT_EQ(lua_type(L, 1), LUA_TNUMBER);
}

}  // namespace
}  // namespace convtest

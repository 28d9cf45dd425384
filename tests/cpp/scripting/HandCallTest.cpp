// The stack check of the hand-written functions' call frame: a function's
// results must be on top of nothing but its arguments. Builds with assertions
// stop at a function that leaves anything else; other builds let it pass.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <type_traits>
#include <utility>

#include "scripting/support/HandCall.h"

namespace {

// The object a function was called on is reached only by a call made when
// its arguments are values already: Taken has no pointer form that an
// expression could take before it reads the other arguments.
struct Object {};
template <class T, class = void>
struct HasArrow : std::false_type {};
template <class T>
struct HasArrow<T, std::void_t<decltype(std::declval<const T&>().operator->())>> : std::true_type {};
static_assert(!std::is_convertible_v<mgbind::Taken<Object>, Object*>, "a Taken object converts to a pointer");
static_assert(!HasArrow<mgbind::Taken<Object>>::value, "a Taken object has operator->");

constexpr mgbind::FunctionText kText{nullptr, "hand_test", "test:hand"};

struct Shape {
    const char* what;
    int arguments;  // given by the caller
    int keep;       // the function sets the top here first (-1: leaves it)
    int pushes;     // then pushes this many values
    int answers;    // and answers this many
    bool balanced;
};

int shaped(lua_State* L) {
    const auto& shape = *static_cast<const Shape*>(lua_touserdata(L, lua_upvalueindex(1)));
    mgbind::HandCall call(L, kText);
    if (shape.keep >= 0) lua_settop(L, shape.keep);
    for (int i = 0; i < shape.pushes; ++i) lua_pushinteger(L, 100 + i);
    return call.results(shape.answers);
}

// Calls the function in the shape; the count of values it answered.
int callShaped(const Shape& shape) {
    lua_State* L = luaL_newstate();
    lua_pushlightuserdata(L, const_cast<Shape*>(&shape));
    lua_pushcclosure(L, shaped, 1);
    for (int i = 0; i < shape.arguments; ++i) lua_pushinteger(L, i);
    const int before = lua_gettop(L) - shape.arguments - 1;
    const int status = lua_pcall(L, shape.arguments, LUA_MULTRET, 0);
    const int answered = status == 0 ? lua_gettop(L) - before : -1;
    lua_close(L);
    return answered;
}

const Shape kShapes[] = {
    {"pushes what it answers", 2, -1, 1, 1, true},
    {"answers nothing after pushing nothing", 1, -1, 0, 0, true},
    {"answers its object", 3, 1, 0, 1, true},
    {"drops its arguments and answers two", 2, 0, 2, 2, true},
    {"answers the top argument", 2, -1, 0, 1, true},
    {"leaves a value below its result", 1, -1, 2, 1, false},
    {"leaves a value and answers nothing", 0, -1, 1, 0, false},
    {"answers more than the stack holds", 0, -1, 1, 2, false},
};

TEST(HandCall, BalancedFunctionsAnswerTheirResults) {
    for (const Shape& shape : kShapes) {
        if (!shape.balanced) continue;
        EXPECT_EQ(callShaped(shape), shape.answers) << shape.what;
    }
}

TEST(HandCallDeathTest, UnbalancedFunctionsStopInBuildsWithAssertions) {
#ifdef NDEBUG
    GTEST_SKIP() << "the stack check is compiled out";
#else
    for (const Shape& shape : kShapes) {
        if (shape.balanced) continue;
        EXPECT_DEATH(callShaped(shape), "hand_test: answers [0-9]+ results over a stack of [0-9]+ that held")
            << shape.what;
    }
#endif
}

}  // namespace

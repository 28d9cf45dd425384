/*
 * The out-of-line half of HandCall: the self and class-table checks whose texts are built from the
 * call's FunctionText row, the reports of an object gone or a wrong count, and the stack balance
 * check. The template members in the header run one of these checks for its effect, then hand back
 * a Taken that takes argument 1 again at the moment of use. The texts are only built when a check
 * or a count fails, except the lineFed and objectOf variants, which build theirs before every
 * check.
 */
#include "scripting/support/HandCall.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace mgbind {

// The part after the last colon, or the whole label when it has none: "Node:getName" gives
// "getName".
const char* HandCall::luaName() const {
    const char* colon = std::strrchr(_text.label, ':');
    return colon ? colon + 1 : _text.label;
}

// The type check comes first under the binding's name; existingSelfOf then reports a missing
// engine object without a line feed.
void* HandCall::selfUnfedOf() const {
    tolua_Error error;
    if (!isSelf(&error)) fail(&error);
    return existingSelfOf();
}

// The "#ferror" text names the Lua function, while the empty-object text keeps the binding's name
// and ends in a line feed.
void* HandCall::selfByLuaNameOf() const {
    tolua_Error error;
    checkByLuaName(tolua_isusertype(_L, 1, _text.luaType, 0, &error), &error);
    return existingSelfCalledOf("self");
}

namespace {

// The "#ferror" form with a line feed after the full stop, for the lineFed family.
std::string lineFedText(const char* fn) { return std::string("#ferror in function '") + fn + "'.\n"; }

}  // namespace

void HandCall::classTableLineFed() const { checkClassText(_L, _text.luaType, lineFedText(_text.name).c_str()); }

int HandCall::failLineFed(tolua_Error* error) const {
    tolua_error(_L, lineFedText(_text.name).c_str(), error);
    return 0;
}

// ferrorName is used only in the "#ferror" text; the empty-object text always names the binding.
void* HandCall::selfLineFedOf(const char* ferrorName) const {
    const std::string empty = std::string("invalid 'self' in function '") + _text.name + "'\n";
    return selfText(_L, _text.luaType, lineFedText(ferrorName).c_str(), empty.c_str());
}

void* HandCall::objectLineFedOf() const {
    return objectOf(std::string("invalid 'cobj' in function '") + _text.name + "'\n");
}

// The shared path of objectLineFedOf and objectReportedAs: the "#ferror" text has no line feed,
// and emptyText is passed through as given.
void* HandCall::objectOf(const std::string& emptyText) const {
    const std::string ferror = std::string("#ferror in function '") + _text.name + "'.";
    return selfText(_L, _text.luaType, ferror.c_str(), emptyText.c_str());
}

void* HandCall::existingSelfOf() const {
    void* self = tolua_tousertype(_L, 1, nullptr);
    // luaL_error puts the caller's position before the text, unlike the tolua_error path of
    // existingSelfCalledOf.
    if (!self) luaL_error(_L, "invalid 'self' in function '%s'", _text.name);
    return self;
}

void* HandCall::existingSelfCalledOf(const char* word) const {
    void* self = tolua_tousertype(_L, 1, nullptr);
    if (!self) {
        const std::string empty = std::string("invalid '") + word + "' in function '" + _text.name + "'\n";
        tolua_error(_L, empty.c_str(), nullptr);
    }
    return self;
}

int HandCall::gone(const char* word, const char* name, bool lineFeed) const {
    // No position: after Lua ran within the call, the caller's line would be
    // taken for the function's own.
    lua_pushfstring(_L, "invalid '%s' in function '%s'%s", word, name, lineFeed ? "\n" : "");
    return lua_error(_L);
}

// With luaType "mg.Node" and label "Node:getName", the class shown is "Node" (after the last dot)
// and the function "getName".
int HandCall::wrongCountByLuaName(int expected) const {
    const char* dot = std::strrchr(_text.luaType, '.');
    return luaL_error(_L, "'%s' function of %s has wrong number of arguments: %d, was expecting %d\n", luaName(),
                      dot ? dot + 1 : _text.luaType, argc(), expected);
}

// Passes when n is not negative, at least n values are on the stack, and what lies under them is
// no more than the _base values the frame started with. For example, with _base 3, top 4 and n 1
// it passes; with top 5 and n 1 it aborts.
void HandCall::checkBalance(int n) const {
    const int top = lua_gettop(_L);
    if (n >= 0 && top >= n && top - n <= _base) return;
    std::fprintf(stderr, "%s: answers %d results over a stack of %d that held %d arguments\n", _text.name, n, top,
                 _base);
    std::abort();
}

}  // namespace mgbind

// Hand-written functions of MGString.
#include <tolua++.h>

#include <string>
#include <type_traits>

#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__String.h"
#include "scripting/auto/lua_deprecated_auto.h"
#include "scripting/auto/lua_deprecated_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/manual/deprecated/ContainerBindings.h"
#include "scripting/manual/deprecated/OldStyleCall.h"

namespace {

using oldcontainer::kNumber;
using oldcontainer::kText;

using Form = OldStyleCall::Form;

using mg::__String;

using mg::Ref;

// The Lua type under which created strings are pushed and which isEqual demands of self.
const char* const kString = "MGString";

// The self type that stringSelf checks for the getters and compare; isEqual checks kString
// instead.
const char* const kConstString = "const MGString";

// Pushes the created object under kString and reports one result to Lua.
int pushString(const OldStyleCall& call, __String* string) {
    objectToLua(call.state(), kString, string);
    return call.results(1);
}

// Checks self as a const MGString followed by exactly args, raising on failure; the returned Taken
// hands the object to a callback when invoked.
mgbind::Taken<const __String> stringSelf(OldStyleCall& call, std::initializer_list<OldStyleCall::Arg> args = {}) {
    return call.requireSelf<const __String>(kConstString, args);
}

// An MGString getter without arguments: its value as a number, boolean or
// text, copied before it is pushed.
template <class Result>
int pushStringValue(lua_State* L, const mgbind::FunctionText& text, Result (__String::*get)() const) {
    OldStyleCall call(L, text);
    auto string = stringSelf(call);
    if constexpr (std::is_same<Result, const char*>::value) {
        // A getCString result is copied into a std::string inside the callback, so the push reads
        // the copy rather than the object's own buffer.
        const std::string value = string([&](const __String& s) { return std::string((s.*get)()); });
        tolua_pushstring(L, value.c_str());
    } else {
        const Result value = string([&](const __String& s) { return (s.*get)(); });
        // A bool becomes a Lua boolean; int, unsigned, float and double all become lua_Number, so
        // a uintValue of 4294967295 arrives as 4294967295.
        if constexpr (std::is_same<Result, bool>::value)
            tolua_pushboolean(L, value);
        else
            lua_pushnumber(L, static_cast<lua_Number>(value));
    }
    return call.results(1);
}

}  // namespace

// ---- MGString ----

int lua_mg_MGString_intValue(lua_State* L) { return pushStringValue(L, mgtext::lua_mg_MGString_intValue, &__String::intValue); }

int lua_mg_MGString_uintValue(lua_State* L) { return pushStringValue(L, mgtext::lua_mg_MGString_uintValue, &__String::uintValue); }

int lua_mg_MGString_floatValue(lua_State* L) { return pushStringValue(L, mgtext::lua_mg_MGString_floatValue, &__String::floatValue); }

int lua_mg_MGString_doubleValue(lua_State* L) { return pushStringValue(L, mgtext::lua_mg_MGString_doubleValue, &__String::doubleValue); }

int lua_mg_MGString_boolValue(lua_State* L) { return pushStringValue(L, mgtext::lua_mg_MGString_boolValue, &__String::boolValue); }

int lua_mg_MGString_getCString(lua_State* L) { return pushStringValue(L, mgtext::lua_mg_MGString_getCString, &__String::getCString); }

int lua_mg_MGString_length(lua_State* L) { return pushStringValue(L, mgtext::lua_mg_MGString_length, &__String::length); }

int lua_mg_MGString_compare(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGString_compare);
    auto string = stringSelf(call, {kText});
    const char* other = call.text(2);  // a number becomes text here
    // The result of compare is pushed as a plain number.
    lua_pushnumber(L, string([&](const __String& s) { return s.compare(other); }));
    return call.results(1);
}

// The other object is any engine object; only an equal MGString is equal.
int lua_mg_MGString_isEqual(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGString_isEqual);
    // Self is checked against kString, not kConstString, and argument 2 must be an object of type
    // const mg.Ref.
    auto string = call.requireSelf<const __String>(kString, {{Form::Object, "const mg.Ref"}});
    const auto* other = static_cast<const Ref*>(call.object(2));
    tolua_pushboolean(L, string([&](const __String& s) { return s.isEqual(other); }));
    return call.results(1);
}

int lua_mg_MGString_create(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGString_create);
    call.requireStatic(kString, {kText});
    // The check has already demanded text in argument 2, so the empty-string fallback of call.text
    // is not reached for nil here.
    return pushString(call, __String::create(call.text(2)));
}

// A length past the text (or below 0) is clamped to it.
int lua_mg_MGString_createWithData(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGString_createWithData);
    call.requireStatic(kString, {kText, kNumber});
    size_t size = 0;
    // lua_tolstring yields the byte length, so embedded zero bytes count, and a number argument is
    // converted to its text in place.
    const char* text = lua_tolstring(L, 2, &size);
    const double wanted = call.number(3);
    size_t length = 0;
    // Fractions truncate: with text "hello" (size 5), 3.7 gives 3, 9 gives 5, and 0.5 or NaN gives
    // 0 because the comparison fails.
    if (text && wanted >= 1.0) length = wanted < static_cast<double>(size) ? static_cast<size_t>(wanted) : size;
    return pushString(call, __String::createWithData(reinterpret_cast<const unsigned char*>(text), length));
}

int lua_mg_MGString_createWithContentsOfFile(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_MGString_createWithContentsOfFile);
    call.requireStatic(kString, {kText});
    // The path is taken as text from argument 2.
    return pushString(call, __String::createWithContentsOfFile(call.text(2)));
}

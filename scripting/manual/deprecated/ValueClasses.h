#pragma once
// The constructor of the old value classes MGPoint, MGRect and MGSize, which
// answer plain tables.
#include <tolua++.h>

#include <type_traits>

#include "engine/math/Rect.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/deprecated/OldStyleCall.h"

namespace oldvalue {

using Form = OldStyleCall::Form;

// ---- value classes ----

// The constructor of a value class: numbers of the full form read through
// single precision, else the fallback form's zero value. The fallback's own
// check reports, naming "new" whatever name the script called.
template <class Value, int Count, void (*Write)(lua_State*, const Value&)>
int constructValue(lua_State* L, const mgbind::FunctionText& text) {
    static_assert(Count == 2 || Count == 4, "a value of two or four numbers");
    const char* const className = text.luaType;
    OldStyleCall full(L, text);
    bool ok = false;
    if (Count == 2) {
        ok = full.checkStatic(className, {{Form::Number}, {Form::Number}});
    } else {
        ok = full.checkStatic(className, {{Form::Number}, {Form::Number}, {Form::Number}, {Form::Number}});
    }
    if (!ok) {
        OldStyleCall fallback(L, text);
        fallback.requireStatic(className, {});
        Write(L, Value());
        return fallback.results(1);
    }
    float f[4] = {};
    for (int i = 0; i < Count; ++i) f[i] = static_cast<float>(full.number(i + 2));
    if constexpr (std::is_same<Value, mg::Rect>::value) {
        Write(L, Value(f[0], f[1], f[2], f[3]));
    } else {
        Write(L, Value(f[0], f[1]));
    }
    return full.results(1);
}

}  // namespace oldvalue

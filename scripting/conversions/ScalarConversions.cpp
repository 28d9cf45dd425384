/*
 * Reads one Lua argument as a number, flag or string, trying a fast type test first and then
 * tolua++'s check, whose error feeds the report under funcName. The integer readers share
 * readConverted: the number is fetched once, converted by the conv rule for the target and then
 * cast. out is written only after the read succeeds, so a refused argument leaves it untouched.
 */
#include "scripting/conversions/ScalarConversions.h"

#include <tolua++.h>

#include "scripting/conversions/ConversionErrors.h"
#include "scripting/conversions/NumberRules.h"

namespace {

// The number at index after tolua++'s number check; reports on failure.
bool readNumber(lua_State* L, int index, double* number, const char* funcName) {
    // A number, or a string holding one, converts as the check's reader would.
    int isNumber = 0;
    // Numeric strings count too: isNumber is set for "12" as well as for 12, and the stack is not
    // changed.
    const double value = lua_tonumberx(L, index, &isNumber);
    if (isNumber) {
        *number = value;
        return true;
    }
    tolua_Error error;
    // Only a value the fast path refused reaches this check, whose error record drives the report.
    if (!tolua_isnumber(L, index, 0, &error)) {
        reportConversionError(L, "#ferror:", &error, funcName);
        return false;
    }
    *number = tolua_tonumber(L, index, 0);
    return true;
}

template <class T, class Convert>
bool readConverted(lua_State* L, int index, T* out, const char* funcName, Convert convert) {
    double number;
    if (!L || !out || !readNumber(L, index, &number, funcName)) return false;
    *out = static_cast<T>(convert(number));
    return true;
}

}  // namespace

bool checkedNumberFromLua(lua_State* L, int index, double* out, const char* funcName) {
    return readConverted(L, index, out, funcName, [](double n) { return n; });
}

bool int32FromLua(lua_State* L, int index, int* out, const char* funcName) {
    return readConverted(L, index, out, funcName, conv::toInt32);
}

bool uint32FromLua(lua_State* L, int index, unsigned int* out, const char* funcName) {
    return readConverted(L, index, out, funcName, conv::toUInt32);
}

bool ulongFromLua(lua_State* L, int index, unsigned long* out, const char* funcName) {
    // unsigned long takes the 32-bit rule as well, so 5e9 gives its low 32 bits, 705032704, even
    // where unsigned long is wider.
    return readConverted(L, index, out, funcName, conv::toUInt32);
}

bool ushortFromLua(lua_State* L, int index, unsigned short* out, const char* funcName) {
    return readConverted(L, index, out, funcName, conv::toUInt16);
}

bool uint16FromLua(lua_State* L, int index, uint16_t* out, const char* funcName) {
    return readConverted(L, index, out, funcName, conv::toUInt8);
}

bool longFromLua(lua_State* L, int index, long* out, const char* funcName) {
    // long also uses int's range: 3e9 gives -2147483648 even where long could hold it.
    return readConverted(L, index, out, funcName, conv::toInt32);
}

bool ssizeFromLua(lua_State* L, int index, ssize_t* out, const char*) {
    long value;
    if (!out || !longFromLua(L, index, &value, "")) return false;
    *out = value;
    return true;
}

bool longLongFromLua(lua_State* L, int index, long long* out, const char* funcName) {
    return readConverted(L, index, out, funcName, conv::toInt64);
}

bool boolFromLua(lua_State* L, int index, bool* out, const char* funcName) {
    if (!L || !out) return false;
    const int type = lua_type(L, index);
    // A boolean or nil is read directly, nil as false; any other type must pass tolua_isboolean.
    if (type == LUA_TBOOLEAN || type == LUA_TNIL) {
        *out = lua_toboolean(L, index) != 0;
        return true;
    }
    tolua_Error error;
    if (!tolua_isboolean(L, index, 0, &error)) {
        reportConversionError(L, "#ferror:", &error, funcName);
        return false;
    }
    *out = tolua_toboolean(L, index, 0) != 0;
    return true;
}

bool stringFromLua(lua_State* L, int index, std::string* out, const char* funcName) {
    if (!L || !out) return false;
    if (lua_type(L, index) == LUA_TSTRING) {
        *out = lua_tostring(L, index);
        return true;
    }
    tolua_Error error;
    if (!tolua_isstring(L, index, 0, &error)) {
        reportConversionError(L, "#ferror:", &error, funcName);
        return false;
    }
    if (lua_type(L, index) == LUA_TNUMBER) {
        // Lua converts a number to text in place: convert a copy instead.
        lua_pushvalue(L, index);
        *out = lua_tostring(L, -1);
        // Popping the converted copy leaves the argument, and the stack, as they were.
        lua_pop(L, 1);
    } else {
        // Other values that tolua accepts, such as nil, give a null pointer here and become the
        // empty string.
        const char* text = lua_tostring(L, index);
        *out = text ? text : "";
    }
    return true;
}

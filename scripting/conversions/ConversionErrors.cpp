/*
 * Turns failed tolua++ argument checks into log lines and wraps tolua++'s user-type check so that
 * the Lua stack height is the same after it as before.
 */
#include "scripting/conversions/ConversionErrors.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "scripting/conversions/LuaTableAccess.h"

void reportConversionError(lua_State* L, const char* message, tolua_Error* error, const char* funcName) {
    // Messages without the "#f" prefix, and null arguments, log nothing; message + 2 below drops
    // the prefix, so "#ferror:" is logged as "error:".
    if (!L || !error || !message || message[0] != '#' || message[1] != 'f') return;
    const int top = lua_gettop(L);
    // The pushed name stays on the stack while the log call below uses the returned pointer; the
    // saved top lets lua_settop drop it only afterwards.
    const char* provided = tolua_typename(L, error->index);  // pushes the name
    const char* expected = error->type ? error->type : "";
    if (!funcName) funcName = "";
    if (error->array)
        mg::log("%s\n     %s argument #%d is array of '%s'; array of '%s' expected.\n", message + 2, funcName,
                error->index, provided, expected);
    else
        mg::log("%s\n     %s argument #%d is '%s'; '%s' expected.\n", message + 2, funcName, error->index,
                provided, expected);
    lua_settop(L, top);
}

bool isUserTypeOrNil(lua_State* L, int index, const char* typeName, int allowAbsent) {
    // std::abs makes a negative index count too: -3 with two values on the stack lies above the
    // top and counts as absent.
    if (allowAbsent && lua_gettop(L) < std::abs(index)) return true;
    if (lua_isnil(L, index)) return true;
    tolua_Error error;
    return isUserType(L, index, typeName, &error);
}

bool isUserType(lua_State* L, int index, const char* typeName, tolua_Error* error) {
    index = conv::absoluteIndex(L, index);
    const int top = lua_gettop(L);
    const bool is = tolua_isusertype(L, index, typeName, 0, error) != 0;
    lua_settop(L, top);
    return is;
}

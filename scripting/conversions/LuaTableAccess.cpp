/*
 * Defines the non-inline table helpers: a table check that reports, and a numeric field read that
 * pops what it pushes.
 */
#include "scripting/conversions/LuaTableAccess.h"

#include <tolua++.h>

#include "scripting/conversions/ConversionErrors.h"

namespace conv {

bool checkTable(lua_State* L, int index, const char* funcName) {
    tolua_Error error;
    if (tolua_istable(L, index, 0, &error)) return true;
    // The "#ferror:" prefix is what reportConversionError requires before it logs anything.
    reportConversionError(L, "#ferror:", &error, funcName);
    return false;
}

double numberField(lua_State* L, int table, const char* key) {
    pushField(L, table, key);
    double value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

}  // namespace conv

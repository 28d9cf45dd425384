#pragma once
#include <tolua++.h>

// Logs the argument-error report of a failed tolua++ check. Only messages that
// begin with "#f" are logged; the readers pass "#ferror:". Never raises.
void reportConversionError(lua_State* L, const char* message, tolua_Error* error, const char* funcName);

// tolua++'s check of an object of typeName or a class derived from it, with
// the stack left as it was (tolua++ leaves two values when the metatable is no
// class's). A relative index is made absolute, as tolua++ needs it.
bool isUserType(lua_State* L, int index, const char* typeName, tolua_Error* error);

// True for an explicit nil, for an object of typeName or a class derived from
// it, and (with allowAbsent) for an index above the stack top. Reports nothing.
bool isUserTypeOrNil(lua_State* L, int index, const char* typeName, int allowAbsent);

#pragma once
// Small helpers the table readers and writers share.
#include <lua.hpp>

namespace conv {

// A stack index that stays valid while values are pushed.
inline int absoluteIndex(lua_State* L, int index) {
    return (index < 0 && index > LUA_REGISTRYINDEX) ? lua_gettop(L) + index + 1 : index;
}

// tolua++'s table check at index; reports and answers false on failure.
bool checkTable(lua_State* L, int index, const char* funcName);

// Pushes t[key] (an ordinary read, so __index is honoured) of the table at the
// absolute index.
inline void pushField(lua_State* L, int table, const char* key) {
    lua_pushstring(L, key);
    lua_gettable(L, table);
}

// t[key] as a number: nil and values Lua cannot convert give 0.
double numberField(lua_State* L, int table, const char* key);

// Raw sets into the table at the top of the stack.
inline void setNumber(lua_State* L, const char* key, double value) {
    lua_pushstring(L, key);
    lua_pushnumber(L, value);
    lua_rawset(L, -3);
}
inline void setString(lua_State* L, const char* key, const char* value) {
    lua_pushstring(L, key);
    lua_pushstring(L, value);
    lua_rawset(L, -3);
}
inline void setBoolean(lua_State* L, const char* key, bool value) {
    lua_pushstring(L, key);
    lua_pushboolean(L, value);
    lua_rawset(L, -3);
}
// Stores the value at the top under key and pops it; the table is below it.
inline void setTop(lua_State* L, const char* key) {
    lua_pushstring(L, key);
    lua_insert(L, -2);
    lua_rawset(L, -3);
}

// With a key pushed above the table: stores the value that push() pushes
// (answering true), or pops the key when push() pushed nothing.
template <class Push>
bool setPushed(lua_State* L, Push push) {
    if (push()) {
        lua_rawset(L, -3);
        return true;
    }
    lua_pop(L, 1);
    return false;
}

}  // namespace conv

#pragma once
// Readers of one Lua argument as a number, flag or text. Every reader of the
// conversion layer takes (L, index, out, funcName): on a value of the wrong
// type it logs the argument-error report naming funcName and answers false
// with out untouched; otherwise it stores the value and answers true. The
// stack is left as found.
#include <lua.hpp>
#include <sys/types.h>

#include <cstdint>
#include <string>

// numberFromLua for a value that is no number (nor a string holding one).
bool checkedNumberFromLua(lua_State* L, int index, double* out, const char* funcName);
inline bool numberFromLua(lua_State* L, int index, double* out, const char* funcName = "") {
    if (L && out) {
        int isNumber = 0;
        const double value = lua_tonumberx(L, index, &isNumber);
        if (isNumber) {
            *out = value;
            return true;
        }
    }
    return checkedNumberFromLua(L, index, out, funcName);
}
// In int's range: truncated toward zero; anything else (NaN too): -2147483648.
bool int32FromLua(lua_State* L, int index, int* out, const char* funcName = "");
// Low 32 bits of the number truncated to 64 bits.
bool uint32FromLua(lua_State* L, int index, unsigned int* out, const char* funcName = "");
bool ulongFromLua(lua_State* L, int index, unsigned long* out, const char* funcName = "");
// Low 16 bits of the number truncated to 32 bits.
bool ushortFromLua(lua_State* L, int index, unsigned short* out, const char* funcName = "");
// Low 8 bits only (opacity and alpha bytes): 300 gives 44, -1 gives 255.
bool uint16FromLua(lua_State* L, int index, uint16_t* out, const char* funcName = "");
// As int32FromLua.
bool longFromLua(lua_State* L, int index, long* out, const char* funcName = "");
// As longFromLua; its reports carry an empty function name.
bool ssizeFromLua(lua_State* L, int index, ssize_t* out, const char* funcName = "");
bool longLongFromLua(lua_State* L, int index, long long* out, const char* funcName = "");
// A boolean or nil (false).
bool boolFromLua(lua_State* L, int index, bool* out, const char* funcName = "");
// A string, a number (its Lua text) or nil (""); the text ends at its first
// zero byte. A number argument keeps its type on the stack.
bool stringFromLua(lua_State* L, int index, std::string* out, const char* funcName = "");

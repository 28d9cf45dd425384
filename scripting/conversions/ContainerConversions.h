#pragma once
// Engine containers as Lua tables: Value and its vectors and maps, the old
// __Array and __Dictionary, and plain lists.
//
// Lua shapes: a vector or list is an array (positions 1 to n); a map a table
// with string keys; an int-keyed map a table keyed by the integers' decimal
// text. On reading, a nested table is an array when its position 1 holds a
// value, else a map (so {} is a map). Map keys that are numbers are taken as
// their Lua text; keys of other types are skipped.
//
// An element that cannot be converted (a function inside a value map, a
// nesting deeper than kMaxContainerNesting, a self-containing table) goes to
// the engine's assertion hook: during a script call that raises the Lua
// error "ASSERT FAILED ON LUA EXECUTE: <message>", otherwise "Assert failed:
// <message>" is logged and the element is skipped.
#include <string>
#include <vector>

#include "engine/base/Value.h"

struct lua_State;

namespace mg {
class __Array;
class __Dictionary;
}  // namespace mg

// Tables nested deeper than this are unsupported elements.
constexpr int kMaxContainerNesting = 100;

// A table (vector or map by the position-1 rule), string, boolean or number
// into *out; any other value leaves *out as it was. False only for a null L or out.
bool valueFromLua(lua_State* L, int index, mg::Value* out, const char* funcName = "");
// These add to what out holds (elements appended, map keys replaced).
bool valueVectorFromLua(lua_State* L, int index, mg::ValueVector* out, const char* funcName = "");
bool valueMapFromLua(lua_State* L, int index, mg::ValueMap* out, const char* funcName = "");
// Keys are the leading decimal integer of the key text ("abc" gives 0).
bool valueMapIntKeyFromLua(lua_State* L, int index, mg::ValueMapIntKey* out, const char* funcName = "");
// A new autoreleased array; an empty table leaves *out untouched. Strings,
// booleans and numbers become __String, __Bool and __Double; objects must be
// "mg.Ref" userdata; nested tables become nested arrays or dictionaries.
bool arrayFromLua(lua_State* L, int index, mg::__Array** out, const char* funcName = "");
// A new autoreleased dictionary, or null when the table has no usable key.
bool dictionaryFromLua(lua_State* L, int index, mg::__Dictionary** out, const char* funcName = "");
// The list readers answer false, without a report, for an absent argument.
bool stringListFromLua(lua_State* L, int index, std::vector<std::string>* out, const char* funcName = "");
bool intListFromLua(lua_State* L, int index, std::vector<int>* out, const char* funcName = "");
bool floatListFromLua(lua_State* L, int index, std::vector<float>* out, const char* funcName = "");
bool ushortListFromLua(lua_State* L, int index, std::vector<unsigned short>* out, const char* funcName = "");

// Arguments 2 to argc + 1 (after the bound object). False for argc 0.
bool valueVectorFromLuaArgs(lua_State* L, int argc, mg::ValueVector* out);
// Numbers become __Integer, strings __String, "mg.Ref" objects are added;
// other values are skipped. A userdata of another kind is reported and ends
// the read with false. *out always receives the new array.
bool arrayFromLuaArgs(lua_State* L, int argc, mg::__Array** out);

// One value: an empty value pushes nil, a byte its number.
void valueToLua(lua_State* L, const mg::Value& value);
// Empty and byte values are left out (vectors stay dense).
void valueVectorToLua(lua_State* L, const mg::ValueVector& values);
void valueMapToLua(lua_State* L, const mg::ValueMap& values);
void valueMapIntKeyToLua(lua_State* L, const mg::ValueMapIntKey& values);
// Objects whose class has a Lua type are pushed as such (and retained once);
// __String, __Double, __Float, __Integer and __Bool become Lua values, nested
// arrays and dictionaries tables. Other elements are unsupported ("the type
// isn't suppored.") and take no position. A null container gives {}.
void arrayToLua(lua_State* L, mg::__Array* array);
void dictionaryToLua(lua_State* L, mg::__Dictionary* dictionary);
void stringListToLua(lua_State* L, const std::vector<std::string>& values);
void intListToLua(lua_State* L, const std::vector<int>& values);
void floatListToLua(lua_State* L, const std::vector<float>& values);
void ushortListToLua(lua_State* L, const std::vector<unsigned short>& values);

#pragma once
// Engine objects across the script boundary: the object push, the object
// reader of binding arguments, and the vector and map templates.
#include <tolua++.h>

#include <cstdlib>
#include <string>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "scripting/conversions/ConversionErrors.h"
#include "scripting/conversions/LuaTableAccess.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/tolua_fix.h"

// Pushes an engine object under the Lua type registered for its own class;
// false, with nothing pushed, for a null object or an unregistered class.
bool pushObjectOfOwnType(lua_State* L, mg::Ref* object);

// Pushes nil for a null object, else its userdata. Reference-counted objects
// go through the id tables (typed by their own class when it is registered,
// else luaType); other objects get a plain typed userdata, owned by native
// code (toluafix_push_plain_object), under findLuaTypeName. A type that is
// not registered pushes nil.
template <class T>
void objectToLua(lua_State* L, const char* luaType, T* object) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    auto* plain = const_cast<std::remove_const_t<T>*>(object);
    if constexpr (std::is_base_of<mg::Ref, T>::value) {
        mg::Ref* ref = plain;
        toluafix_push_object(L, static_cast<int>(ref->_ID), &ref->_luaID, static_cast<void*>(plain), luaType);
    } else {
        toluafix_push_plain_object(L, static_cast<void*>(plain), findLuaTypeName(object, luaType));
    }
}

// Reads argument index as an object of typeName (or a Lua type derived from
// it). Refuses, with no report and out untouched, an absent argument or a
// value of another type. Accepts nil and destroyed objects as null, logging
// "Invalid Native Object".
template <class T>
bool luaval_to_object(lua_State* L, int index, const char* typeName, T** out) {
    if (!L || !out || lua_gettop(L) < std::abs(index)) return false;
    if (!isUserTypeOrNil(L, index, typeName, 0)) return false;
    *out = static_cast<T*>(tolua_tousertype(L, index, nullptr));
    if (!*out) {
        mg::log("lua: ERROR: File %s: Line: %d, Function: %s", "scripting/conversions/ObjectConversions.h",
                __LINE__, "luaval_to_object");
        mg::log("Invalid Native Object");
    }
    return true;
}

// The engine object of an "mg.Ref" userdata when it is a T; null otherwise
// (other values, destroyed objects, objects of another class).
template <class T>
T* engineObjectAt(lua_State* L, int index) {
    index = conv::absoluteIndex(L, index);
    tolua_Error error;
    if (!lua_isuserdata(L, index) || !isUserType(L, index, "mg.Ref", &error)) return nullptr;
    return dynamic_cast<T*>(static_cast<mg::Ref*>(tolua_tousertype(L, index, nullptr)));
}

// An array of the elements whose own class has a Lua type, in order, dense.
template <class T>
void vectorToLua(lua_State* L, const mg::Vector<T*>& objects) {
    if (!L) return;
    // A copy that holds the objects: a finalizer run by a push may change the
    // engine's container or let one of them go.
    const mg::Vector<T*> held(objects);
    lua_newtable(L);
    int position = 1;
    for (T* object : held) {
        lua_pushnumber(L, position);
        if (conv::setPushed(L, [&] { return pushObjectOfOwnType(L, object); })) ++position;
    }
}

// A table keyed by the map's keys; entries whose object is null or whose
// class has no Lua type are left out.
template <class T>
void stringKeyMapToLua(lua_State* L, const mg::Map<std::string, T*>& objects) {
    if (!L) return;
    const mg::Map<std::string, T*> held(objects);  // as in vectorToLua
    lua_newtable(L);
    for (const auto& entry : held) {
        lua_pushlstring(L, entry.first.data(), entry.first.size());
        conv::setPushed(L, [&] { return pushObjectOfOwnType(L, entry.second); });
    }
}

// Appends the objects of the array at index that are engine objects of class
// T (or derived), in order; other elements are skipped. False, with no
// report, only for a null state or vector or a non-table argument.
template <class T>
bool vectorFromLua(lua_State* L, int index, mg::Vector<T*>* out, const char* /*funcName*/ = "") {
    tolua_Error error;
    if (!L || !out || !tolua_istable(L, index, 0, &error)) return false;
    const int table = conv::absoluteIndex(L, index);
    const int n = static_cast<int>(lua_objlen(L, table));
    for (int i = 1; i <= n; ++i) {
        lua_pushnumber(L, i);
        lua_gettable(L, table);
        if (T* object = engineObjectAt<T>(L, -1)) out->pushBack(object);
        lua_pop(L, 1);
    }
    return true;
}

// Appends arguments 2 to argc + 1 that are engine objects; values that are
// not userdata are skipped, and so are destroyed objects. A userdata that is
// not an engine object of class T ends the read with false, keeping what was
// appended before it.
template <class T>
bool vectorFromLuaArgs(lua_State* L, int argc, mg::Vector<T*>* out) {
    if (!L || !out || argc <= 0) return false;
    for (int position = 2; position <= argc + 1; ++position) {
        if (!lua_isuserdata(L, position)) continue;
        tolua_Error error;
        if (!isUserType(L, position, "mg.Ref", &error)) return false;
        auto* ref = static_cast<mg::Ref*>(tolua_tousertype(L, position, nullptr));
        if (!ref) continue;
        T* object = dynamic_cast<T*>(ref);
        if (!object) return false;
        out->pushBack(object);
    }
    return true;
}

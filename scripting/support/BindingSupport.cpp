/*
 * Argument checks, error raising, value pushing and class registration for the Lua bindings, all
 * working on argument 1 of the current call or on the tolua++ module stack. Each check reads
 * argument 1 through tolua++ and raises a Lua error on failure: the "#ferror" text for a wrong
 * type, "invalid 'cobj'" or "invalid 'self'" for an empty object, or a count message. takeOwned
 * and releaseOwned move ownership of plain values between Lua and native code. registerClass,
 * addToClass and registerTable build class and module tables, and registerClass also fills the
 * type-name maps other conversions look up.
 */
#include "scripting/support/BindingSupport.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <typeindex>

#include "engine/physics/PhysicsContactData.h"
#include "scripting/conversions/LuaTypeNames.h"

namespace mgbind {

// The message is cut to 255 characters by snprintf, so a very long fn loses its tail and closing
// quote.
void raiseFerror(lua_State* L, const char* fn, tolua_Error* error) {
    char message[256];
    std::snprintf(message, sizeof message, "#ferror in function '%s'.", fn);
    tolua_error(L, message, error);
}

namespace {

// A table made by a script class helper: ".isclass" set and the class table
// of luaType as its metatable.
bool isScriptClassOf(lua_State* L, const char* luaType) {
    if (!lua_istable(L, 1)) return false;
    lua_pushstring(L, ".isclass");
    lua_rawget(L, 1);
    const bool isClass = !lua_isnil(L, -1);
    lua_pop(L, 1);
    // lua_getmetatable pushes nothing when it returns 0, so this early return leaves the stack as
    // it was, like the one above it.
    if (!isClass || !lua_getmetatable(L, 1)) return false;
    // The metatable on top is replaced by its registry entry; a class whose metatable belongs to a
    // derived type gives another name and fails the exact match below.
    lua_rawget(L, LUA_REGISTRYINDEX);  // registry[metatable] is the Lua type name
    const char* name = lua_tostring(L, -1);
    const bool same = name && std::strcmp(name, luaType) == 0;
    lua_pop(L, 1);
    return same;
}

// Argument 1 as an object of luaType whose engine object exists; emptyFormat
// names fn when it does not.
void* selfOrFail(lua_State* L, const char* luaType, const char* fn, const char* emptyFormat) {
    tolua_Error error;
    if (!tolua_isusertype(L, 1, luaType, 0, &error)) {
        raiseFerror(L, fn, &error);
        return nullptr;
    }
    void* object = tolua_tousertype(L, 1, nullptr);
    // emptyFormat receives fn as its only argument, so it must hold exactly one %s.
    if (!object) luaL_error(L, emptyFormat, fn);
    return object;
}

}  // namespace

void* checkedSelf(lua_State* L, const char* luaType, const char* fn) {
    // Unlike handSelf below, this text names 'cobj' and has no trailing newline.
    return selfOrFail(L, luaType, fn, "invalid 'cobj' in function '%s'");
}

// Raised with no position: after Lua ran within the call, the caller's line
// would be taken for the function's own.
int selfGone(lua_State* L, const char* fn) {
    // lua_error raises the pushed string as it is, whereas luaL_error would put the current
    // position in front of it.
    lua_pushfstring(L, "invalid 'cobj' in function '%s'", fn);
    return lua_error(L);
}

void checkClass(lua_State* L, const char* luaType, const char* fn) {
    tolua_Error error;
    // Either a tolua++ class table or a script class table of exactly luaType passes; the report
    // carries the error from the tolua++ check.
    if (!tolua_isusertable(L, 1, luaType, 0, &error) && !isScriptClassOf(L, luaType)) raiseFerror(L, fn, &error);
}

void checkClassText(lua_State* L, const char* luaType, const char* ferrorText) {
    tolua_Error error;
    if (!tolua_isusertable(L, 1, luaType, 0, &error) && !isScriptClassOf(L, luaType)) tolua_error(L, ferrorText, &error);
}

void* selfText(lua_State* L, const char* luaType, const char* ferrorText, const char* emptyText) {
    tolua_Error error;
    if (!tolua_isusertype(L, 1, luaType, 0, &error)) {
        tolua_error(L, ferrorText, &error);
        return nullptr;
    }
    void* object = tolua_tousertype(L, 1, nullptr);
    // Passing emptyText through "%s" keeps any percent sign in it from being read as a format.
    if (!object) luaL_error(L, "%s", emptyText);
    return object;
}

int wrongCount(lua_State* L, CountFormat format, const char* label, int argc, int expected) {
    // The three formats differ only in trailing whitespace: a space before the newline, a space
    // after it, or neither; format is used as an index, so it must be 0, 1 or 2.
    static const char* const formats[] = {
        "%s has wrong number of arguments: %d, was expecting %d \n",
        "%s has wrong number of arguments: %d, was expecting %d\n ",
        "%s has wrong number of arguments: %d, was expecting %d",
    };
    return luaL_error(L, formats[format], label, argc, expected);
}

int invalidArguments(lua_State* L, const char* fn) { return luaL_error(L, "invalid arguments in function '%s'", fn); }

int ferror(lua_State* L, const char* fn, tolua_Error* error) {
    raiseFerror(L, fn, error);
    return 0;
}

void* handSelf(lua_State* L, const char* luaType, const char* fn) {
    return selfOrFail(L, luaType, fn, "invalid 'self' in function '%s'\n");
}

void checkFunction(lua_State* L, int index, const char* fn) {
    tolua_Error error;
    if (!toluafix_check_function(L, index, "LUA_FUNCTION", 0, &error)) raiseFerror(L, fn, &error);
}

bool isText(lua_State* L, int index, tolua_Error* error) {
    if (!tolua_isstring(L, index, 0, error)) return false;
    // tolua_isstring with no default lets nil through, so nil is rejected here with an error
    // naming index and type "string".
    if (!lua_isnil(L, index)) return true;
    *error = {index, 0, "string"};
    return false;
}

int countError(lua_State* L, const char* format, const char* label, int argc, int expected) {
    return luaL_error(L, format, label, argc, expected);
}

void pushString(lua_State* L, const char* text) {
    if (!text) {
        lua_pushnil(L);
        return;
    }
    // The copy ends at the first NUL of text; null text became nil above.
    const std::string copy(text);
    lua_pushlstring(L, copy.data(), copy.size());
}

void pushContactData(lua_State* L, const mg::PhysicsContactData* data) {
    if (!data) {
        lua_pushnil(L);
        return;
    }
    const mg::PhysicsContactData copy = *data;  // the contact's own, read across the table's allocations
    physicsContactDataToLua(L, &copy);
}

void pushPlainNew(lua_State* L, void* object, const char* luaType, bool collect) {
    tolua_pushusertype_flagged(L, object, luaType, 0);
    // Registering for collection is skipped when the push produced nil, so only a pushed object
    // can be freed by Lua.
    if (collect && !lua_isnil(L, -1)) tolua_register_gc(L, lua_gettop(L));
}

namespace {

bool isValueOf(lua_State* L, const char* luaType) {
    tolua_Error error;
    // Light userdata and tables are rejected before tolua++'s type check runs.
    return lua_isuserdata(L, 1) && !lua_islightuserdata(L, 1) && tolua_isusertype(L, 1, luaType, 0, &error);
}

}  // namespace

void releaseOwned(lua_State* L, const char* luaType) {
    if (isValueOf(L, luaType)) toluafix_release_owned_object(L, 1);
}

void* takeOwned(lua_State* L, const char* luaType) {
    // Null comes back whenever ownership does not pass to the caller: not a full userdata of
    // luaType, an empty value, or a failing check on the next line.
    if (!isValueOf(L, luaType)) return nullptr;
    void* object = tolua_tousertype(L, 1, nullptr);
    // An engine object (a value cast to the class) only loses Lua's reference.
    if (!object || toluafix_release_owned_object(L, 1) || !toluafix_lua_owns(L, object, true)) return nullptr;
    // The value no longer refers to the object: later calls find a null object.
    toluafix_remove_plain_object(L, object, luaType);
    *static_cast<void**>(lua_touserdata(L, 1)) = nullptr;
    return object;
}

void registerClass(lua_State* L, const ClassSpec& spec) {
    tolua_usertype(L, spec.luaType);
    if (spec.openModule) {
        // With openModule the class goes into global[openModule]; without it, into whichever
        // module the caller has open.
        tolua_beginmodule(L, nullptr);  // the global table
        tolua_module(L, spec.openModule, 0);
        tolua_beginmodule(L, spec.openModule);
    }
    tolua_cclass(L, spec.name, spec.luaType, spec.base, spec.collector);
    tolua_beginmodule(L, spec.name);
    mg::DerivedSet::push(L, spec.luaType);  // class table, derived set
    for (size_t i = 0; i < spec.functionCount; ++i) {
        lua_pushstring(L, spec.functions[i].name);
        // With name, class table and derived set below it, each -3 copy first takes the class
        // table, then the derived set, so they become upvalues 1 and 2.
        lua_pushvalue(L, -3);
        lua_pushvalue(L, -3);
        lua_pushcclosure(L, spec.functions[i].function, 2);
        // At -4 sits the class table, so each function is set raw into it, skipping any
        // metamethods.
        lua_rawset(L, -4);
    }
    // Pops the derived set; tolua_endmodule then closes the class table.
    lua_pop(L, 1);
    tolua_endmodule(L);
    if (spec.openModule) {
        tolua_endmodule(L);
        // Two closes: the open module and the global table opened above.
        tolua_endmodule(L);
    }
    mg::DerivedSet::fileClass(L, spec.luaType);
    // Operator[] overwrites, so registering the same type twice keeps the later luaType and
    // instance check.
    luaTypeNameByTypeId[std::type_index(*spec.type)] = spec.luaType;
    luaTypeNameByClassName[spec.name] = spec.luaType;
    luaInstanceCheckByType[spec.luaType] = spec.isInstance;
}

void addToClass(lua_State* L, const char* luaType, const Entry* functions, size_t count) {
    lua_pushstring(L, luaType);
    lua_rawget(L, LUA_REGISTRYINDEX);
    // If luaType has no table in the registry, nothing is added and the call is silent.
    if (lua_type(L, -1) == LUA_TTABLE) {
        for (size_t i = 0; i < count; ++i) {
            lua_pushstring(L, functions[i].name);
            lua_pushcfunction(L, functions[i].function);
            lua_rawset(L, -3);
        }
    }
    // Pops the registry value whether or not it was a table.
    lua_settop(L, -2);
}

void registerTable(lua_State* L, const char* const* path, size_t depth, const Entry* functions, size_t count) {
    tolua_open(L);
    tolua_beginmodule(L, nullptr);  // the global table
    for (size_t i = 0; i < depth; ++i) {
        tolua_module(L, path[i], 0);
        tolua_beginmodule(L, path[i]);
    }
    for (size_t i = 0; i < count; ++i) tolua_function(L, functions[i].name, functions[i].function);
    // depth + 1 closes: one per path module and one for the global table; for path {"mg", "ui"}
    // that is three.
    for (size_t i = 0; i <= depth; ++i) tolua_endmodule(L);
}

}  // namespace mgbind

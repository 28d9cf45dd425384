#pragma once
// What every generated binding shares: the checks of argument 1, the reports
// of failed calls, result pushes and the class registration. Texts are built
// only when a call fails.
#include <tolua++.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "scripting/conversions/LuaBasicConversions.h"
#include "scripting/core/DerivedSet.h"
#include "scripting/core/tolua_fix.h"

namespace mg {
struct PhysicsContactData;
}

namespace mgbind {

// The three forms of the wrong-count report.
enum CountFormat {
    kInstance,          // instance methods and constructors
    kStaticSingle,      // static functions with one signature
    kStaticOverloaded,  // static functions with several
};

// Raises tolua++'s report of a failed argument check: "#ferror in function '<fn>'.".
void raiseFerror(lua_State* L, const char* fn, tolua_Error* error);

// Instance methods: argument 1 must be an object of luaType or of a class
// derived from it ("#ferror in function '<fn>'." otherwise), and its engine
// object must still exist ("invalid 'cobj' in function '<fn>'"). Answers the
// engine object; a failed check raises a Lua error.
void* checkedSelf(lua_State* L, const char* luaType, const char* fn);
// The same for a function registered by registerClass, which holds the class
// table (the metatable of the class's objects) as upvalue 1 and the class's
// DerivedSet as upvalue 2: a userdata whose metatable is that table or one in
// the set passes without a type walk; anything else (tables with such a
// metatable too, objects whose engine object is gone, classes no set holds,
// an upvalue 2 that is not the class's set) takes checkedSelf.
inline void* self(lua_State* L, const char* luaType, const char* fn) {
    if (lua_getmetatable(L, 1)) {
        bool known = lua_rawequal(L, -1, lua_upvalueindex(1));
        if (!known) {
            const mg::DerivedSet* derived = mg::DerivedSet::at(L, lua_upvalueindex(2), luaType);
            known = derived && derived->contains(lua_topointer(L, -1));
        }
        lua_settop(L, -2);
        if (known) {
            auto* block = static_cast<void**>(lua_touserdata(L, 1));
            if (block && *block) return *block;
        }
    }
    return checkedSelf(L, luaType, fn);
}
// The engine object of the value at index, taken again after reading other
// arguments ran Lua (a metamethod, a finalizer) that may have let it go:
// null when it is gone. Reads nothing through a metamethod for a userdata.
inline void* objectAgain(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TUSERDATA) return *static_cast<void**>(lua_touserdata(L, index));
    return tolua_tousertype(L, index, nullptr);
}
// Raises "invalid 'cobj' in function '<fn>'".
int selfGone(lua_State* L, const char* fn);
// Argument 1's engine object taken again, as objectAgain; "invalid 'cobj'
// in function '<fn>'" when it is gone.
inline void* selfAgain(lua_State* L, const char* fn) {
    void* object = objectAgain(L, 1);
    if (!object) selfGone(L, fn);
    return object;
}
// Static functions: argument 1 must be the class table of exactly luaType,
// or a script class table (".isclass" set) whose metatable is that table.
void checkClass(lua_State* L, const char* luaType, const char* fn);
// "<label> has wrong number of arguments: <argc>, was expecting <expected>" in
// the given form; raises a Lua error.
int wrongCount(lua_State* L, CountFormat format, const char* label, int argc, int expected);
// "invalid arguments in function '<fn>'"; raises a Lua error.
int invalidArguments(lua_State* L, const char* fn);

// Hand-written bindings, with texts of their own.
// The wrong-count format of most: the label, the count given and the count expected.
inline constexpr const char* kHandCount = "%s has wrong number of arguments: %d, was expecting %d\n";
// "#ferror in function '<fn>'." with the record of the failed check; raises.
int ferror(lua_State* L, const char* fn, tolua_Error* error);
// Instance methods: argument 1 must be an object of luaType or of a class
// derived from it ("#ferror in function '<fn>'." otherwise), and its engine
// object must still exist ("invalid 'self' in function '<fn>'\n" otherwise).
void* handSelf(lua_State* L, const char* luaType, const char* fn);
// As checkClass and handSelf, for bindings whose texts depart from those
// forms: the "#ferror" text and the empty-object text as they stand.
void checkClassText(lua_State* L, const char* luaType, const char* ferrorText);
void* selfText(lua_State* L, const char* luaType, const char* ferrorText, const char* emptyText);
// "#ferror in function '<fn>'." unless the value at index is a Lua function.
void checkFunction(lua_State* L, int index, const char* fn);
// tolua++'s string check (a string or a number) without the nil it lets
// through, for a binding that makes a text of the value: nil fails with the
// record of a 'string' expected.
bool isText(lua_State* L, int index, tolua_Error* error);
// The wrong-count report in the binding's own format (the label, argc and
// the expected count fill it); raises.
int countError(lua_State* L, const char* format, const char* label, int argc, int expected);

template <class T>
lua_Number toNumber(T value) {
    if constexpr (std::is_enum<T>::value)
        return static_cast<lua_Number>(static_cast<std::underlying_type_t<T>>(value));
    else
        return static_cast<lua_Number>(value);
}

// A push collects before it reads the text: hand it a copy of a text the
// engine keeps (a finalizer may free that).
inline void pushString(lua_State* L, const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }
// Null pushes nil; the characters are copied first, as they may be the engine's.
void pushString(lua_State* L, const char* text);

// An engine object under the Lua type of its own class when that is
// registered, else under luaType; nil for none.
template <class T>
void pushObject(lua_State* L, const char* luaType, const T* object) {
    objectToLua<T>(L, luaType, const_cast<T*>(object));
}

// The table of physicsContactDataToLua; nil for no data.
void pushContactData(lua_State* L, const mg::PhysicsContactData* data);

// A constructor's new reference-counted object: autoreleased, then pushed.
template <class T>
void pushNew(lua_State* L, T* object, const char* luaType) {
    object->autorelease();
    toluafix_push_object(L, static_cast<int>(object->_ID), &object->_luaID, static_cast<void*>(object), luaType);
}

// A constructor's new plain object; with collect, Lua owns it and the class's
// collector deletes it.
void pushPlainNew(lua_State* L, void* object, const char* luaType, bool collect);

// For a collector: the object of argument 1 when it is a luaType value that
// Lua owns; the value then neither owns nor refers to it. Null for anything
// else; for an engine object that Lua owns (cast to luaType), whose reference
// Lua releases instead. A script can call a collector itself (it is a field
// of the class table): it deletes nothing Lua does not own, nothing twice,
// and leaves no value that refers to what it deleted.
void* takeOwned(lua_State* L, const char* luaType);
// For the collector of a reference-counted class: when argument 1 is a
// luaType value whose engine object Lua owns, Lua's reference is released
// (the object lives on while others hold it). Nothing for anything else.
void releaseOwned(lua_State* L, const char* luaType);

struct Entry {
    const char* name;
    lua_CFunction function;
};

struct ClassSpec {
    const char* openModule;       // module of the global table that the registration opens itself, or null
    const char* name;             // key in the module table
    const char* luaType;
    const char* base;             // "" for none
    lua_CFunction collector;      // or null
    const Entry* functions;
    size_t functionCount;
    const std::type_info* type;   // engine class
    LuaInstanceCheck isInstance;
};

// Declares the Lua type and class, registers the functions in order (each
// holding the class table, its objects' metatable, and the class's
// DerivedSet as upvalues: self's fast path), files the class in the sets of
// its bases and enters it in the two type-name maps (and its check in
// luaInstanceCheckByType).
void registerClass(lua_State* L, const ClassSpec& spec);

// A manual registration: when the Lua registry holds a table under luaType
// (the class table that a class registration made), sets the functions into
// it in order, each taking the place of a function of the same name; else
// sets nothing. The stack is left as it was.
void addToClass(lua_State* L, const char* luaType, const Entry* functions, size_t count);

// Opens the tables of the path from the global table (each made when
// missing: "mg", "utils" for mg.utils; no components for the globals
// themselves) and registers the functions in the last one.
void registerTable(lua_State* L, const char* const* path, size_t depth, const Entry* functions, size_t count);

}  // namespace mgbind

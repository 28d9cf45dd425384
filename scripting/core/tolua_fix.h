#pragma once
// The project's additions to the packaged tolua++ layer: the tables that tie
// engine objects and Lua functions to integer ids, the value root that keeps
// pushed objects' userdata alive, a push that pushes nil for unregistered
// types, and the "tolua" functions isnull, iskindof and a checked cast.
#include <tolua++.h>

// Opens the tolua layer with the project's additions; safe to call again.
// tolua.takeownership of an engine object takes a reference for Lua and
// leaves its userdata to scripts alone: the collection of that userdata (or
// tolua.releaseownership) releases the reference at the end of the frame.
// Another object whose class has no collector, or that native code owns
// (toluafix_push_plain_object), is not taken.
void toluafix_open(lua_State* L);

// The three registry tables: script id -> pointer, script id -> Lua type,
// handler id -> function.
void toluafix_create_tables(lua_State* L);

// Lets class tables find the functions of their base classes
// (mg.Sprite.setPosition, mg.CatmullRomTo:new()), lets their __gc, which
// scripts can call, collect nothing but tolua values, and files the classes
// that tolua alone registered in the derived sets of their bases; run after
// registrations.
void toluafix_link_class_tables(lua_State* L);

// Pushes the one userdata of an engine object (an mg::Ref) under the Lua type of
// its own class, or the given type when that class has none; 0 when pushed,
// -1 when nil was pushed.
int toluafix_push_object(lua_State* L, int refid, int* p_refid, void* ptr, const char* type);
// Cuts the userdata of a destroyed object loose; 0 when removed, negative otherwise.
int toluafix_remove_object(lua_State* L, int refid);
// Pushes the value of an object that is not reference counted and that
// native code owns (a member of an engine object, a singleton, a physics
// world) under type: one value per address while scripts hold it, which Lua
// never takes ownership of (tolua.takeownership answers false). When the
// object is destroyed while its value is made (a finalizer run by the
// allocation lets its owner go), the value pushed reaches nothing.
void toluafix_push_plain_object(lua_State* L, void* ptr, const char* type);
// Clears the userdata of an object that has no script id (pushed as a plain
// user type, under type when it is known) and forgets it; 0 when there was
// one, -1 when none. A push of the object under way cuts its value loose.
int toluafix_remove_plain_object(lua_State* L, void* ptr, const char* type);

// Whether Lua owns object (tolua's collector deletes it with its value); with
// disown, Lua gives that ownership up.
bool toluafix_lua_owns(lua_State* L, void* object, bool disown = false);
// When the value at index is that of a live engine object that Lua owns
// (tolua.takeownership took a reference for Lua): Lua gives the ownership up
// (the value is rooted again) and releases its reference at the end of the
// frame; true then, false (nothing done) otherwise.
bool toluafix_release_owned_object(lua_State* L, int index);

// tolua.cast: pushes the value at index under the Lua type named type, or
// nil. An engine object is cast only to a class it is an instance of (its
// dynamic type tells, through the check registered for the class), and its
// one value keeps a more derived class. Another value of the host is cast
// only to its own class or one it derives from, and stays itself; a raw
// pointer (light userdata) is trusted to point at an object of type. Neither
// is ever cast to the class of engine objects. nil for an unregistered
// type, a missing or destroyed object, and any other userdata.
void toluafix_push_cast(lua_State* L, int index, const char* type);

// Handler ids come from one process-wide counter: the first is 1, none is reused.
int toluafix_store_function(lua_State* L, int lo, int def);
void toluafix_push_function(lua_State* L, int refid);
// The table of stored functions by refid (nil before toluafix_create_tables).
void toluafix_push_function_table(lua_State* L);
void toluafix_remove_function(lua_State* L, int refid);

int toluafix_check_function(lua_State* L, int lo, const char* type, int def, tolua_Error* err);
int toluafix_check_table(lua_State* L, int lo, const char* type, int def, tolua_Error* err);
int toluafix_table_index(lua_State* L, int lo, int def);
void toluafix_dump_stack(lua_State* L, const char* label);

// tolua++'s typed push with the root addition; an unregistered type pushes nil.
void tolua_pushusertype_flagged(lua_State* L, void* value, const char* type, int addToRoot);
void tolua_pushusertype_rooted(lua_State* L, void* value, const char* type);
// Consumes the value at the top and roots it under the pointer.
void tolua_value_root_add(lua_State* L, void* ptr);
void tolua_value_root_remove(lua_State* L, void* ptr);

#include "scripting/core/tolua_fix.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/base/Ref.h"
#include "scripting/conversions/LuaTypeNames.h"

namespace {

const char* const kRefidPtrMapping = "toluafix_refid_ptr_mapping";
const char* const kRefidTypeMapping = "toluafix_refid_type_mapping";
const char* const kRefidFunctionMapping = "toluafix_refid_function_mapping";
const char* const kValueRoot = "tolua_value_root";
const char* const kUbox = "tolua_ubox";
// The registry tables of the hot paths are also filed under these addresses:
// a lookup by a light userdata key takes no string work.
const char kValueRootKey = 0;
const char kFunctionMappingKey = 0;

int g_functionRefId = 0;

// The held-object index of a state: -(script id) -> the userdata that the
// value root holds for that object, and type name number -> the metatable of
// that type (few, dense: the table's array part). It lives in the registry
// under a negative integer key (luaL_ref hands out positive ones only), so
// that reaching it and looking up in it hash no string and no address.
const int kHeldIndexKey = -1;
// tolua's table of base types is filed under this key too.
const int kSuperKey = -2;

void pushHeldIndex(lua_State* L) { lua_rawgeti(L, LUA_REGISTRYINDEX, kHeldIndexKey); }

void pushRegistryTable(lua_State* L, const char* key) {
    lua_pushstring(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

void pushByAddress(lua_State* L, const char* address) {
    lua_pushlightuserdata(L, const_cast<char*>(address));
    lua_rawget(L, LUA_REGISTRYINDEX);
}

// Files the registry table named name under address too.
void fileUnderAddress(lua_State* L, const char* name, const char* address) {
    lua_pushlightuserdata(L, const_cast<char*>(address));
    pushRegistryTable(L, name);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

// Pushes the ubox of the metatable at the top (or of the registry); the
// metatable stays below it.
void pushUbox(lua_State* L) {
    if (lua_istable(L, -1)) {
        lua_pushstring(L, kUbox);
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) return;
        lua_pop(L, 1);
    }
    pushRegistryTable(L, kUbox);
}

// Whether the value at the top has the table at index mt (below the top) as its metatable.
bool topHasMetatable(lua_State* L, int mt) {
    if (!lua_getmetatable(L, -1)) return false;
    const bool same = lua_rawequal(L, -1, mt - 1);
    lua_pop(L, 1);
    return same;
}

// The pointer in a full userdata, or null when it holds none.
void** userdataSlot(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) < sizeof(void*)) return nullptr;
    return static_cast<void**>(lua_touserdata(L, index));
}

int isnull(lua_State* L) {
    bool null = true;
    if (lua_type(L, -1) == LUA_TLIGHTUSERDATA) {
        null = lua_touserdata(L, -1) == nullptr;
    } else if (void** slot = userdataSlot(L, -1)) {
        null = *slot == nullptr;
    }
    lua_pushboolean(L, null);
    return 1;
}

int iskindof(lua_State* L) {
    const char* type = luaL_checkstring(L, 2);
    if (!lua_getmetatable(L, 1)) return luaL_error(L, "Invalid argument #1 to iskindof: class or object expected.");
    lua_pop(L, 1);
    tolua_Error err;
    lua_pushboolean(L, tolua_isusertype(L, 1, type, 0, &err));
    return 1;
}

// tolua.cast that refuses types nobody registered (the packaged one crashes on them).
int checkedCast(lua_State* L) {
    void* value = tolua_tousertype(L, 1, nullptr);
    const char* type = tolua_tostring(L, 2, nullptr);
    if (value && type) {
        luaL_getmetatable(L, type);
        const bool known = lua_istable(L, -1);
        lua_pop(L, 1);
        if (known) {
            tolua_pushusertype(L, value, type);
            return 1;
        }
    }
    lua_pushnil(L);
    return 1;
}

// Calls tolua++'s own function (upvalue 1) with the arguments as they stand.
int callPackaged(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// tolua.setpeer(object, table or nil); the packaged one crashes on any other peer.
int checkedSetpeer(lua_State* L) {
    luaL_checktype(L, 1, LUA_TUSERDATA);
    if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TTABLE);
    lua_settop(L, 2);
    return callPackaged(L);
}

// tolua.inherit(table, object); the packaged one crashes without the table.
int checkedInherit(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    luaL_checkany(L, 2);
    lua_settop(L, 2);
    return callPackaged(L);
}

// tolua's __index of class metatables.
lua_CFunction g_toluaClassIndex = nullptr;

int classIndex(lua_State* L);

// A class table: a table whose metatable is a class metatable.
bool isClassTable(lua_State* L, int index) {
    if (!lua_getmetatable(L, index)) return false;
    lua_pushstring(L, "__index");
    lua_rawget(L, -2);
    const bool linked = lua_tocfunction(L, -1) == classIndex;
    lua_pop(L, 2);
    return linked;
}

// __index of class metatables: a lookup on a class table walks its base
// classes; everything else goes to tolua unchanged.
int classIndex(lua_State* L) {
    if (lua_type(L, 1) == LUA_TTABLE) {
        // Scripts can call it on a table that is no class table.
        if (!isClassTable(L, 1)) {
            lua_pushnil(L);
            return 1;
        }
        lua_pushvalue(L, 1);
        while (lua_getmetatable(L, -1)) {
            lua_remove(L, -2);
            lua_pushvalue(L, 2);
            lua_rawget(L, -2);
            if (!lua_isnil(L, -1)) return 1;
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    return g_toluaClassIndex(L);
}

// Registry keys of tolua's __gc of class metatables and of the guard that
// takes its place.
const char* const kToluaClassGc = "mg_tolua_class_gc";
const char* const kClassGc = "mg_class_gc";

// __gc of class metatables (upvalue 1: tolua's). The class table is open to
// scripts, so a script can call it with anything: only a tolua value (a full
// userdata whose metatable names a registered type) that Lua owns reaches
// tolua's collector.
int classGc(lua_State* L) {
    if (lua_type(L, 1) != LUA_TUSERDATA || !lua_getmetatable(L, 1)) return 0;
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool typed = lua_type(L, -1) == LUA_TSTRING;
    lua_pop(L, 1);
    if (!typed) return 0;
    if (!toluafix_lua_owns(L, *static_cast<void**>(lua_touserdata(L, 1)))) return 0;
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_call(L, 1, 0);
    return 0;
}

// Sets field `name` of the table at `table` to the registry's `replacement`
// when it holds the registry's `original`.
void replaceField(lua_State* L, int table, const char* name, const char* original, const char* replacement) {
    lua_pushstring(L, name);
    lua_rawget(L, table);
    pushRegistryTable(L, original);
    const bool found = !lua_isnil(L, -1) && lua_rawequal(L, -1, -2);
    lua_pop(L, 2);
    if (!found) return;
    lua_pushstring(L, name);
    pushRegistryTable(L, replacement);
    lua_rawset(L, table);
}

}  // namespace

void toluafix_link_class_tables(lua_State* L) {
    const int top = lua_gettop(L);
    pushRegistryTable(L, kClassGc);
    const bool guarded = !lua_isnil(L, -1);
    lua_settop(L, top);
    if (!guarded) {
        pushRegistryTable(L, "tolua_commonclass");
        if (!lua_istable(L, -1)) {
            lua_settop(L, top);
            return;
        }
        lua_pushstring(L, "__index");
        lua_rawget(L, -2);
        if (!g_toluaClassIndex) g_toluaClassIndex = lua_tocfunction(L, -1);
        lua_pushstring(L, kToluaClassGc);
        lua_pushstring(L, "__gc");
        lua_rawget(L, -4);
        lua_rawset(L, LUA_REGISTRYINDEX);
        lua_pushstring(L, kClassGc);
        pushRegistryTable(L, kToluaClassGc);
        lua_pushcclosure(L, classGc, 1);
        lua_rawset(L, LUA_REGISTRYINDEX);
        lua_settop(L, top);
    }
    if (!g_toluaClassIndex) return;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX)) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            lua_pushstring(L, "__index");
            lua_rawget(L, -2);
            const lua_CFunction index = lua_tocfunction(L, -1);
            lua_pop(L, 1);
            if (index == g_toluaClassIndex || index == classIndex) {
                lua_pushstring(L, "__index");
                lua_pushcfunction(L, classIndex);
                lua_rawset(L, -3);
                replaceField(L, lua_gettop(L), "__gc", kToluaClassGc, kClassGc);
            }
        }
        lua_pop(L, 1);
    }
    lua_settop(L, top);
}

void toluafix_open(lua_State* L) {
    const int top = lua_gettop(L);
    tolua_open(L);
    pushRegistryTable(L, kValueRoot);
    const bool hasRoot = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!hasRoot) {
        lua_pushstring(L, kValueRoot);
        lua_newtable(L);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    fileUnderAddress(L, kValueRoot, &kValueRootKey);
    pushHeldIndex(L);
    const bool hasIndex = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!hasIndex) {
        lua_newtable(L);
        lua_rawseti(L, LUA_REGISTRYINDEX, kHeldIndexKey);
    }
    pushRegistryTable(L, "tolua_super");
    lua_rawseti(L, LUA_REGISTRYINDEX, kSuperKey);
    lua_getglobal(L, "tolua");
    if (lua_istable(L, -1)) {
        const luaL_Reg functions[] = {{"isnull", isnull}, {"iskindof", iskindof}, {"cast", checkedCast}};
        for (const auto& f : functions) {
            // The cast only on the first open: a later one keeps a cast set since.
            if (hasRoot && f.func == checkedCast) continue;
            lua_pushstring(L, f.name);
            lua_pushcfunction(L, f.func);
            lua_rawset(L, -3);
        }
        // Argument checks in front of tolua++'s own functions (once: a
        // second open finds them checked already).
        const luaL_Reg checked[] = {{"setpeer", checkedSetpeer}, {"inherit", checkedInherit}};
        for (const auto& f : checked) {
            lua_pushstring(L, f.name);
            lua_rawget(L, -2);
            if (lua_iscfunction(L, -1) && lua_tocfunction(L, -1) != f.func) {
                lua_pushcclosure(L, f.func, 1);
                lua_pushstring(L, f.name);
                lua_insert(L, -2);
                lua_rawset(L, -3);
            } else {
                lua_pop(L, 1);
            }
        }
    }
    lua_settop(L, top);
}

void toluafix_create_tables(lua_State* L) {
    for (const char* key : {kRefidPtrMapping, kRefidTypeMapping, kRefidFunctionMapping}) {
        lua_pushstring(L, key);
        lua_newtable(L);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    fileUnderAddress(L, kRefidFunctionMapping, &kFunctionMappingKey);
}

namespace {

void pushValueRoot(lua_State* L) { pushByAddress(L, &kValueRootKey); }

// Whether the metatable at the top is type's (pushing the metatable it was
// compared with), the held-object index being at -3; the index keeps type's
// metatable under its number (0: none).
bool topIsTypeMetatable(lua_State* L, const char* type, int number) {
    if (number)
        lua_rawgeti(L, -3, number);
    else
        lua_pushnil(L);
    bool same = lua_rawequal(L, -1, -2);
    if (!same && lua_isnil(L, -1)) {
        // Not known yet: found by name, and kept when it has a number.
        lua_pop(L, 1);
        luaL_getmetatable(L, type);
        if (number && lua_istable(L, -1)) {
            lua_pushvalue(L, -1);
            lua_rawseti(L, -5, number);
        }
        same = lua_rawequal(L, -1, -2);
    }
    return same;
}

// Pushes the userdata that the index holds for the object of script id refid
// when it still refers to ptr and has type's metatable: the common push of
// an object Lua holds. (Only tolua userdata, full and holding a pointer, get
// into the index.)
bool pushHeldUserdata(lua_State* L, int refid, void* ptr, const char* type, int typeNumber) {
    pushHeldIndex(L);
    if (lua_type(L, -1) != LUA_TTABLE) {
        lua_pop(L, 1);
        return false;
    }
    lua_rawgeti(L, -1, -refid);  // index ud
    auto* slot = static_cast<void**>(lua_touserdata(L, -1));
    if (slot && *slot == ptr && lua_getmetatable(L, -1)) {
        const bool same = topIsTypeMetatable(L, type, typeNumber);  // index ud udmt mt
        lua_pop(L, 2);
        if (same) {
            lua_replace(L, -2);
            return true;
        }
    }
    lua_pop(L, 2);
    return false;
}

// Files the userdata at the top (when it is a tolua userdata) in the
// held-object index under refid.
void indexHeldUserdata(lua_State* L, int refid) {
    if (!userdataSlot(L, -1)) return;
    pushHeldIndex(L);
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, -2);
        lua_rawseti(L, -2, -refid);
    }
    lua_pop(L, 1);
}

void forgetHeldUserdata(lua_State* L, int refid) {
    pushHeldIndex(L);
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        lua_rawseti(L, -2, -refid);
    }
    lua_pop(L, 1);
}

}  // namespace

int toluafix_push_object(lua_State* L, int refid, int* p_refid, void* ptr, const char* type) {
    if (!ptr || !p_refid || !type) {
        lua_pushnil(L);
        return -1;
    }
    // The type registered for the object's own class wins over the caller's.
    int typeNumber = 0;
    if (const char* own = luaTypeNameByTypeId.lookup(typeid(*static_cast<mg::Ref*>(ptr)), &typeNumber)) type = own;
    if (*p_refid == 0) {
        *p_refid = refid;
        pushRegistryTable(L, kRefidPtrMapping);
        lua_pushinteger(L, refid);
        lua_pushlightuserdata(L, ptr);
        lua_rawset(L, -3);
        lua_pop(L, 1);

        pushRegistryTable(L, kRefidTypeMapping);
        lua_pushinteger(L, refid);
        lua_pushstring(L, type);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    } else if (pushHeldUserdata(L, *p_refid, ptr, type, typeNumber)) {
        return 0;
    }
    tolua_pushusertype_rooted(L, ptr, type);
    indexHeldUserdata(L, *p_refid);
    return 0;
}

void toluafix_push_super(lua_State* L) { lua_rawgeti(L, LUA_REGISTRYINDEX, kSuperKey); }

int toluafix_remove_object(lua_State* L, int refid) {
    if (refid == 0) return -1;
    const int top = lua_gettop(L);

    pushRegistryTable(L, kRefidPtrMapping);
    lua_pushinteger(L, refid);
    lua_rawget(L, -2);
    void* ptr = lua_touserdata(L, -1);
    lua_pop(L, 1);
    if (!ptr) {
        lua_settop(L, top);
        return -2;
    }
    lua_pushinteger(L, refid);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);

    pushRegistryTable(L, kRefidTypeMapping);
    lua_pushinteger(L, refid);
    lua_rawget(L, -2);
    if (!lua_isstring(L, -1)) {
        std::printf("[LUA ERROR] remove MGObject with NULL type, refid: %d, ptr: %p\n", refid, ptr);
        lua_settop(L, top);
        return -1;
    }
    const char* type = lua_tostring(L, -1);  // kept alive on the stack
    lua_pushinteger(L, refid);
    lua_pushnil(L);
    lua_rawset(L, -4);

    luaL_getmetatable(L, type);
    pushUbox(L);  // stack: ... type mt ubox
    tolua_value_root_remove(L, ptr);
    forgetHeldUserdata(L, refid);

    lua_pushlightuserdata(L, ptr);
    lua_rawget(L, -2);  // ubox[ptr]
    if (lua_isnil(L, -1)) {
        lua_settop(L, top);
        return -3;
    }
    lua_pushvalue(L, LUA_REGISTRYINDEX);
    lua_setfenv(L, -2);  // drop any peer table
    auto** slot = static_cast<void**>(lua_touserdata(L, -1));
    if (!slot) {
        std::printf("[LUA ERROR] remove MGObject with NULL userdata, refid: %d, ptr: %p, type: %s\n", refid, ptr,
                    type);
        lua_settop(L, top);
        return -1;
    }
    *slot = nullptr;
    lua_pop(L, 1);
    lua_pushlightuserdata(L, ptr);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_settop(L, top);
    return 0;
}

int toluafix_remove_plain_object(lua_State* L, void* ptr, const char* type) {
    if (!L || !ptr) return -1;
    const int top = lua_gettop(L);
    int found = -1;
    // A root class keeps its own ubox in its metatable; the registry has the shared one.
    for (int pass = 0; pass < 2; ++pass) {
        lua_settop(L, top);
        if (pass == 0) {
            if (!type) continue;
            luaL_getmetatable(L, type);
            pushUbox(L);
        } else {
            pushRegistryTable(L, kUbox);
        }
        if (!lua_istable(L, -1)) continue;
        lua_pushlightuserdata(L, ptr);
        lua_rawget(L, -2);
        void** slot = userdataSlot(L, -1);
        if (!slot) continue;
        *slot = nullptr;
        lua_pushvalue(L, LUA_REGISTRYINDEX);
        lua_setfenv(L, -2);  // drop any peer table
        lua_pop(L, 1);
        lua_pushlightuserdata(L, ptr);
        lua_pushnil(L);
        lua_rawset(L, -3);
        found = 0;
    }
    lua_settop(L, top);
    return found;
}

bool toluafix_lua_owns(lua_State* L, void* object, bool disown) {
    pushRegistryTable(L, "tolua_gc");  // tolua_gc[object] is set while Lua owns the object
    bool owned = false;
    if (lua_istable(L, -1) && object) {
        lua_pushlightuserdata(L, object);
        lua_rawget(L, -2);
        owned = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (owned && disown) {
            lua_pushlightuserdata(L, object);
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
    }
    lua_pop(L, 1);
    return owned;
}

int toluafix_store_function(lua_State* L, int lo, int /*def*/) {
    if (!lua_isfunction(L, lo)) return 0;
    const int index = lo < 0 && lo > LUA_REGISTRYINDEX ? lua_gettop(L) + lo + 1 : lo;
    ++g_functionRefId;
    pushByAddress(L, &kFunctionMappingKey);
    lua_pushinteger(L, g_functionRefId);
    lua_pushvalue(L, index);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return g_functionRefId;
}

void toluafix_push_function_table(lua_State* L) { pushByAddress(L, &kFunctionMappingKey); }

void toluafix_push_function(lua_State* L, int refid) {
    toluafix_push_function_table(L);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    lua_pushinteger(L, refid);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

void toluafix_remove_function(lua_State* L, int refid) {
    pushByAddress(L, &kFunctionMappingKey);
    if (lua_istable(L, -1)) {
        lua_pushinteger(L, refid);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

int toluafix_check_function(lua_State* L, int lo, const char* /*type*/, int /*def*/, tolua_Error* err) {
    if (lua_gettop(L) >= std::abs(lo) && lua_isfunction(L, lo)) return 1;
    err->index = lo;
    err->array = 0;
    err->type = "[not function]";
    return 0;
}

int toluafix_check_table(lua_State* L, int lo, const char* /*type*/, int def, tolua_Error* err) {
    return tolua_istable(L, lo, def, err);
}

int toluafix_table_index(lua_State* /*L*/, int lo, int /*def*/) { return lo; }

void toluafix_dump_stack(lua_State* L, const char* label) {
    const int top = lua_gettop(L);
    std::printf("Total [%d] in lua stack: %s\n", top, label ? label : "");
    for (int i = -1; i >= -top; --i) {
        switch (lua_type(L, i)) {
            case LUA_TBOOLEAN:
                std::printf("  [%02d] boolean %s\n", i, lua_toboolean(L, i) ? "true" : "false");
                break;
            case LUA_TNUMBER: std::printf("  [%02d] number %g\n", i, lua_tonumber(L, i)); break;
            case LUA_TSTRING: std::printf("  [%02d] string %s\n", i, lua_tostring(L, i)); break;
            default: std::printf("  [%02d] %s\n", i, lua_typename(L, lua_type(L, i))); break;
        }
    }
    std::printf("\n");
}

void tolua_pushusertype_flagged(lua_State* L, void* value, const char* type, int addToRoot) {
    if (!value || !type) {
        lua_pushnil(L);
        return;
    }
    luaL_getmetatable(L, type);  // mt
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    pushUbox(L);  // mt ubox
    if (!lua_istable(L, -1)) {
        lua_pop(L, 2);
        lua_pushnil(L);
        return;
    }
    lua_pushlightuserdata(L, value);
    lua_rawget(L, -2);  // mt ubox ud
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        *static_cast<void**>(lua_newuserdata(L, sizeof(void*))) = value;  // mt ubox ud
        lua_pushlightuserdata(L, value);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);  // ubox[value] = ud
        lua_pushvalue(L, -3);
        lua_setmetatable(L, -2);
        lua_pushvalue(L, LUA_REGISTRYINDEX);
        lua_setfenv(L, -2);
    } else if (topHasMetatable(L, -3)) {
        // Already of the requested class.
    } else {
        // Keep a more derived metatable; otherwise take the requested one.
        pushRegistryTable(L, "tolua_super");  // mt ubox ud super
        lua_getmetatable(L, -2);              // mt ubox ud super udmt
        lua_rawget(L, -2);                    // mt ubox ud super super[udmt]
        bool derived = false;
        if (lua_istable(L, -1)) {
            lua_pushstring(L, type);
            lua_rawget(L, -2);
            derived = lua_toboolean(L, -1);
            lua_pop(L, 1);
        }
        lua_pop(L, 2);  // mt ubox ud
        if (derived) {
            lua_replace(L, -3);
            lua_pop(L, 1);
            return;
        }
        lua_pushvalue(L, -3);
        lua_setmetatable(L, -2);
    }
    lua_replace(L, -3);  // ud ubox
    lua_pop(L, 1);       // ud
    if (addToRoot) {
        lua_pushvalue(L, -1);
        tolua_value_root_add(L, value);
    }
}

void tolua_pushusertype_rooted(lua_State* L, void* value, const char* type) {
    tolua_pushusertype_flagged(L, value, type, 1);
}

void tolua_value_root_add(lua_State* L, void* ptr) {
    pushValueRoot(L);  // value root
    if (!lua_istable(L, -1)) {
        lua_pop(L, 2);
        return;
    }
    lua_pushlightuserdata(L, ptr);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

void tolua_value_root_remove(lua_State* L, void* ptr) {
    pushValueRoot(L);
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, ptr);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

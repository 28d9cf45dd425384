#include "scripting/core/tolua_fix.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefHold.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/DerivedSet.h"

namespace {

const char* const kRefidPtrMapping = "toluafix_refid_ptr_mapping";
const char* const kRefidTypeMapping = "toluafix_refid_type_mapping";
const char* const kRefidFunctionMapping = "toluafix_refid_function_mapping";
const char* const kValueRoot = "tolua_value_root";
const char* const kUbox = "tolua_ubox";
const char* const kToluaGc = "tolua_gc";
const char* const kToluaSuper = "tolua_super";
const char* const kCommonClass = "tolua_commonclass";
// The registry tables of the hot paths are also filed under these addresses:
// a lookup by a light userdata key takes no string work.
const char kValueRootKey = 0;
const char kFunctionMappingKey = 0;
// The userdata of engine objects that Lua owns (tolua.takeownership), as
// weak keys: such a userdata is not in the value root, so that Lua's
// collection can reach it.
const char kOwnedKey = 0;
// The values of plain objects that native code owns (a member of an engine
// object, a singleton, a physics world), as weak keys: Lua never takes
// ownership of them.
const char kNativeKey = 0;

int g_functionRefId = 0;

// A push under way that makes a new value for an object and has not filed
// it yet. The value's allocation can run a finalizer that destroys the
// object (or its owner); the object's drop then marks the push, which cuts
// its value loose instead of filing it.
struct PendingPush {
    const void* object;
    bool dropped;
    PendingPush* next;
};
PendingPush* g_pendingPushes = nullptr;

class PendingPushScope {
public:
    explicit PendingPushScope(const void* object) : _push{object, false, g_pendingPushes} { g_pendingPushes = &_push; }
    ~PendingPushScope() {
        for (PendingPush** link = &g_pendingPushes; *link; link = &(*link)->next) {
            if (*link == &_push) {
                *link = _push.next;
                break;
            }
        }
    }
    PendingPushScope(const PendingPushScope&) = delete;
    PendingPushScope& operator=(const PendingPushScope&) = delete;
    bool dropped() const { return _push.dropped; }

private:
    PendingPush _push;
};

// Marks the pushes under way of object: it is being destroyed.
void markDroppedPushes(const void* object) {
    for (PendingPush* push = g_pendingPushes; push; push = push->next)
        if (push->object == object) push->dropped = true;
}

// The held-object index of a state: -(script id) -> the registry reference
// that the state made for the userdata of that object (made on its second
// push: an object pushed once needs none). It lives in the registry under a
// negative integer key (luaL_ref hands out positive ones only).
const int kHeldIndexKey = -1;
// What a state knows of the objects it holds. It belongs to the state: a
// userdata in the registry (its "owner") deletes it when the state closes.
// It holds a serial that no other state of the process has had, and by type
// name number the address of that type's metatable, which the owner's
// environment (a table) keeps under that number: addresses are compared,
// never followed, and no other table, of this state or another, can have
// such an address while the owner lives.
struct HeldState {
    unsigned int serial;
    std::vector<const void*> metatables;
    // All live ones, linked from g_heldStates (that of a state never closed
    // stays reachable).
    HeldState* previous;
    HeldState* next;
};
const int kHeldOwnerKey = -3;

struct HeldOwner {
    std::uint64_t mark;  // kHeldOwnerMark: a userdata made elsewhere has other contents
    HeldState* held;     // null once deleted
};
const std::uint64_t kHeldOwnerMark = 0x6d67'6865'6c64'6f77;

unsigned int g_stateSerials = 0;
HeldState* g_heldStates = nullptr;
// The main thread that found its state's HeldState last (Lua states are used
// from one thread). A main thread lives as long as its state, whose closing
// forgets it; a coroutine, whose address may go to another state's thread,
// is not remembered.
struct {
    lua_State* state = nullptr;
    HeldState* held = nullptr;
} g_lastHeld;

// The owner at index, or null for any other value.
HeldOwner* heldOwnerAt(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) != sizeof(HeldOwner)) return nullptr;
    auto* owner = static_cast<HeldOwner*>(lua_touserdata(L, index));
    return owner->mark == kHeldOwnerMark ? owner : nullptr;
}

// __gc of the owner (scripts can reach it through the debug library: it
// deletes nothing twice and nothing that is not a HeldState).
int deleteHeldState(lua_State* L) {
    HeldOwner* owner = heldOwnerAt(L, 1);
    HeldState* held = owner ? owner->held : nullptr;
    if (!held) return 0;
    owner->held = nullptr;
    if (g_lastHeld.held == held) g_lastHeld = {};
    (held->previous ? held->previous->next : g_heldStates) = held->next;
    if (held->next) held->next->previous = held->previous;
    delete held;
    return 0;
}

// Pushes the owner of L's state (nil when it has none) and answers its HeldState.
HeldState* pushHeldOwner(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, kHeldOwnerKey);
    const HeldOwner* owner = heldOwnerAt(L, -1);
    return owner ? owner->held : nullptr;
}

// Remembers held as that of L's state when L is a main thread.
void rememberHeldState(lua_State* L, HeldState* held) {
    if (lua_pushthread(L)) g_lastHeld = {L, held};
    lua_settop(L, -2);
}

// The HeldState of L's state; null when it has none.
[[gnu::noinline]] HeldState* findHeldState(lua_State* L) {
    HeldState* held = pushHeldOwner(L);
    lua_settop(L, -2);
    if (held) rememberHeldState(L, held);
    return held;
}

HeldState* heldStateOf(lua_State* L) { return L == g_lastHeld.state ? g_lastHeld.held : findHeldState(L); }

// Gives the state at L an owner and its HeldState unless it has them.
void openHeldState(lua_State* L) {
    const bool found = pushHeldOwner(L);
    lua_settop(L, -2);
    if (found) return;
    auto* owner = static_cast<HeldOwner*>(lua_newuserdata(L, sizeof(HeldOwner)));
    *owner = {kHeldOwnerMark, nullptr};
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, deleteHeldState);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_newtable(L);
    lua_setfenv(L, -2);
    lua_rawseti(L, LUA_REGISTRYINDEX, kHeldOwnerKey);
    owner->held = new HeldState{++g_stateSerials, {}, nullptr, g_heldStates};
    if (g_heldStates) g_heldStates->previous = owner->held;
    g_heldStates = owner->held;
    if (g_lastHeld.state == L) g_lastHeld = {};
    rememberHeldState(L, owner->held);
    // The held push looks its reference up on every call, and a key beyond a
    // table's array part takes a hash lookup: the registry's array part is
    // grown for the first references up front. They are released in reverse,
    // so that references keep coming in the order they would have.
    int refs[64];
    for (int& ref : refs) {
        lua_pushboolean(L, 1);
        ref = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    for (int i = 63; i >= 0; --i) luaL_unref(L, LUA_REGISTRYINDEX, refs[i]);
}

// Pushes the string key, kept in the registry under the key's own address
// (the keys below are kept when the state opens, any other from its first
// use on): a push that makes no string runs no collector step, so that the
// removals destructors make run no finalizer.
void pushKey(lua_State* L, const char* key) {
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_type(L, -1) == LUA_TSTRING) return;
    lua_pop(L, 1);
    lua_pushstring(L, key);
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void pushRegistryTable(lua_State* L, const char* key) {
    pushKey(L, key);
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
        pushKey(L, kUbox);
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

// tolua.cast(value, type name): the type name is converted before the value
// is read.
int checkedCast(lua_State* L) {
    const int nameType = lua_type(L, 2);
    const char* type = nameType == LUA_TSTRING || nameType == LUA_TNUMBER ? lua_tostring(L, 2) : nullptr;
    toluafix_push_cast(L, 1, type);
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

// Whether the table kept under key holds the value at index (absolute) as a key.
bool markedIn(lua_State* L, const char* key, int index) {
    pushByAddress(L, key);
    bool marked = false;
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, index);
        lua_rawget(L, -2);
        marked = lua_toboolean(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return marked;
}

// Whether the userdata at index (absolute) is one that Lua owns.
bool isOwnedUserdata(lua_State* L, int index) { return markedIn(L, &kOwnedKey, index); }

// Whether the userdata at index (absolute) is the value of an object that
// native code owns.
bool isNativeUserdata(lua_State* L, int index) { return markedIn(L, &kNativeKey, index); }

// Marks the userdata at index (absolute) as the value of an object that
// native code owns.
void markNativeUserdata(lua_State* L, int index) {
    pushByAddress(L, &kNativeKey);
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, index);
        lua_pushboolean(L, 1);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

// Marks the userdata at index (absolute) as owned by Lua, or not.
void setOwnedUserdata(lua_State* L, int index, bool owned) {
    pushByAddress(L, &kOwnedKey);
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, index);
        if (owned)
            lua_pushboolean(L, 1);
        else
            lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

// The engine object whose address the userdata at index (absolute) holds,
// when that object is live: the push of an mg::Ref files its one value in the
// value root under the object's address, which no other push does, and a
// value Lua owns is marked as such (the destruction of its object empties
// it). Null for anything else.
mg::Ref* engineObjectAt(lua_State* L, int index) {
    void** slot = userdataSlot(L, index);
    if (!slot || !*slot) return nullptr;
    pushByAddress(L, &kValueRootKey);
    bool live = false;
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, *slot);
        lua_rawget(L, -2);
        void** filed = userdataSlot(L, -1);
        live = filed && *filed == *slot;
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    if (!live) live = isOwnedUserdata(L, index);
    return live ? static_cast<mg::Ref*>(*slot) : nullptr;
}

// Whether the metatable of the value at index holds a collector, which
// tolua's collection calls (without one it would free() the object).
bool hasCollector(lua_State* L, int index) {
    if (!lua_getmetatable(L, index)) return false;
    lua_pushstring(L, ".collector");
    lua_rawget(L, -2);
    const bool found = lua_isfunction(L, -1);
    lua_pop(L, 2);
    return found;
}

void forgetHeldUserdata(lua_State* L, int refid);

// Files the userdata at index (absolute) of object in the value root unless
// a value is filed there.
void rootUserdata(lua_State* L, int index, mg::Ref* object) {
    pushByAddress(L, &kValueRootKey);
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, object);
        lua_rawget(L, -2);
        const bool filed = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (!filed) {
            lua_pushlightuserdata(L, object);
            lua_pushvalue(L, index);
            lua_rawset(L, -3);
        }
    }
    lua_pop(L, 1);
}

// Takes the userdata at index (absolute) of object out of the value root and
// out of the state's held-object index: only scripts keep it then.
void unrootUserdata(lua_State* L, int index, mg::Ref* object) {
    pushByAddress(L, &kValueRootKey);
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, object);
        lua_rawget(L, -2);
        const bool filed = lua_rawequal(L, -1, index);
        lua_pop(L, 1);
        if (filed) {
            lua_pushlightuserdata(L, object);
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
    }
    lua_pop(L, 1);
    if (object->_luaID != 0) forgetHeldUserdata(L, object->_luaID);
    object->_luaRef = 0;
}

// Lua gives up the ownership of the engine object of the userdata at index
// (absolute), which stays that object's value. Lua's reference goes at the
// end of the frame (autoreleased): a collection may run in the middle of
// engine work, and the script can still hand the object on.
void disownEngineObject(lua_State* L, int index, mg::Ref* object) {
    setOwnedUserdata(L, index, false);
    rootUserdata(L, index, object);
    object->autorelease();
}

// __gc of a userdata that Lua owns, at index 1: true when it is one. A
// collected value no longer refers to its object (a finalizer of the same
// collection may still reach it). When the engine still holds the object,
// a new value takes the old one's place, metatable and peer, so that the
// object's next push finds them. A script can call __gc on a live value:
// Lua then only gives the ownership up.
bool collectOwnedUserdata(lua_State* L) {
    if (!isOwnedUserdata(L, 1)) return false;
    void** slot = userdataSlot(L, 1);
    auto* object = static_cast<mg::Ref*>(slot ? *slot : nullptr);
    if (!object) {
        setOwnedUserdata(L, 1, false);
        return true;
    }
    const int top = lua_gettop(L);
    lua_getmetatable(L, 1);
    pushUbox(L);  // mt ubox
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);  // mt ubox filed
    if (lua_rawequal(L, -1, 1)) {
        lua_settop(L, top);
        disownEngineObject(L, 1, object);
        return true;
    }
    setOwnedUserdata(L, 1, false);
    if (lua_isnil(L, -1) && object->getReferenceCount() > 1) {
        lua_pop(L, 1);
        *static_cast<void**>(lua_newuserdata(L, sizeof(void*))) = object;  // mt ubox copy
        lua_pushvalue(L, -3);
        lua_setmetatable(L, -2);
        lua_getfenv(L, 1);
        lua_setfenv(L, -2);
        lua_pushlightuserdata(L, object);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);  // ubox[object] = copy
        rootUserdata(L, lua_gettop(L), object);
    } else if (lua_type(L, -1) == LUA_TUSERDATA) {
        // Pushed again in the middle of the collection: the newer value
        // takes the peer unless it has one of its own.
        lua_getfenv(L, -1);
        const bool bare = lua_rawequal(L, -1, LUA_REGISTRYINDEX);
        lua_pop(L, 1);
        if (bare) {
            lua_getfenv(L, 1);
            lua_setfenv(L, -2);
        }
    }
    lua_settop(L, top);
    *slot = nullptr;
    lua_pushvalue(L, LUA_REGISTRYINDEX);
    lua_setfenv(L, 1);
    object->autorelease();
    return true;
}

// tolua.takeownership(value): Lua's collection becomes responsible for the
// object. An engine object is reference counted: Lua takes a reference of its
// own, and its userdata leaves the value root, so that the collection of the
// last script reference releases that reference. An object whose class has
// no collector, and a value that native code owns (a member of an engine
// object, a singleton), stay with native code: false, and nothing changes.
int checkedTakeownership(lua_State* L) {
    lua_settop(L, 1);
    if (mg::Ref* object = engineObjectAt(L, 1)) {
        const bool taken = !isOwnedUserdata(L, 1);
        if (taken) {
            setOwnedUserdata(L, 1, true);
            object->retain();
            unrootUserdata(L, 1, object);
        }
        lua_pushboolean(L, taken);
        return 1;
    }
    // The collector is looked up first: its key's push may run a finalizer
    // that clears the value.
    const bool collected = hasCollector(L, 1);
    void** slot = userdataSlot(L, 1);
    if (!collected || !slot || !*slot || isNativeUserdata(L, 1)) {
        lua_pushboolean(L, 0);
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    return 1;
}

// tolua.releaseownership(value): Lua's collection gives the object up. An
// engine object's userdata is rooted again, and Lua's reference goes at the
// end of the frame.
int checkedReleaseownership(lua_State* L) {
    lua_settop(L, 1);
    if (engineObjectAt(L, 1)) {
        lua_pushboolean(L, toluafix_release_owned_object(L, 1));
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    return 1;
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
// userdata whose metatable names a registered type) that Lua owns is
// collected. An engine object loses Lua's reference (collectOwnedUserdata);
// another object goes to tolua's collection when its class has a collector,
// and is only given up otherwise.
int classGc(lua_State* L) {
    void** slot = userdataSlot(L, 1);
    if (!slot || !lua_getmetatable(L, 1)) return 0;
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool typed = lua_type(L, -1) == LUA_TSTRING;
    lua_pop(L, 1);
    if (!typed || collectOwnedUserdata(L) || !toluafix_lua_owns(L, *slot)) return 0;
    if (!hasCollector(L, 1)) {
        toluafix_lua_owns(L, *slot, true);
        return 0;
    }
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

// Files the class named by the string at index name in the derived sets of
// its bases when tolua alone registered it (the class registration files
// the classes it registers, which have a set of their own). The "const"
// types have no objects.
void fileBareClass(lua_State* L, int name) {
    const char* type = lua_tostring(L, name);
    if (std::strncmp(type, "const ", 6) != 0 && !mg::DerivedSet::exists(L, type)) mg::DerivedSet::fileClass(L, type);
}

}  // namespace

void toluafix_link_class_tables(lua_State* L) {
    const int top = lua_gettop(L);
    pushRegistryTable(L, kClassGc);
    const bool guarded = !lua_isnil(L, -1);
    lua_settop(L, top);
    if (!guarded) {
        pushRegistryTable(L, kCommonClass);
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
                fileBareClass(L, lua_gettop(L) - 1);
            }
        }
        lua_pop(L, 1);
    }
    lua_settop(L, top);
}

void toluafix_open(lua_State* L) {
    const int top = lua_gettop(L);
    tolua_open(L);
    // Every key pushed by name is kept now (see pushKey).
    for (const char* key : {kRefidPtrMapping, kRefidTypeMapping, kRefidFunctionMapping, kValueRoot, kUbox, kToluaGc,
                            kToluaSuper, kCommonClass, kToluaClassGc, kClassGc}) {
        pushKey(L, key);
        lua_settop(L, top);
    }
    pushRegistryTable(L, kValueRoot);
    const bool hasRoot = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!hasRoot) {
        lua_pushstring(L, kValueRoot);
        lua_newtable(L);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    fileUnderAddress(L, kValueRoot, &kValueRootKey);
    for (const char* key : {&kOwnedKey, &kNativeKey}) {
        pushByAddress(L, key);
        const bool has = lua_istable(L, -1);
        lua_pop(L, 1);
        if (has) continue;
        lua_pushlightuserdata(L, const_cast<char*>(key));
        lua_newtable(L);
        lua_createtable(L, 0, 1);
        lua_pushstring(L, "k");
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, kHeldIndexKey);
    const bool hasIndex = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!hasIndex) {
        lua_newtable(L);
        lua_rawseti(L, LUA_REGISTRYINDEX, kHeldIndexKey);
    }
    openHeldState(L);
    lua_settop(L, top);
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
        const luaL_Reg checked[] = {{"setpeer", checkedSetpeer},
                                    {"inherit", checkedInherit},
                                    {"takeownership", checkedTakeownership},
                                    {"releaseownership", checkedReleaseownership}};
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

// Pushes the userdata of the object when the state holds it under the
// object's registry reference, its metatable is type's and it refers to ptr:
// the common push of an object Lua holds. typeNumber is type's number (0:
// none). Only tolua userdata are filed under a reference; a value that took
// its number after the object was forgotten has a class metatable only when
// it is a tolua userdata too (or when a script set one with the debug
// library, as it can on any argument of any call).
bool pushHeldUserdata(lua_State* L, const mg::Ref* object, void* ptr, const char* type, int typeNumber) {
    if (object->_luaRef == 0) return false;
    const HeldState* held = heldStateOf(L);
    // A reference made in another state means nothing here.
    if (!held || held->serial != object->_luaStateSerial) return false;
    const void* metatable = nullptr;
    if (typeNumber > 0) {
        const auto number = static_cast<std::size_t>(typeNumber);
        // Not known yet: the slow path files it.
        if (number >= held->metatables.size() || !(metatable = held->metatables[number])) return false;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, object->_luaRef);  // ud
    bool same = false;
    if (lua_getmetatable(L, -1)) {  // ud udmt
        if (metatable) {
            same = lua_topointer(L, -1) == metatable;
        } else {
            luaL_getmetatable(L, type);
            same = lua_rawequal(L, -1, -2);
            lua_settop(L, -2);
        }
        lua_settop(L, -2);
    }
    if (same) {
        auto** slot = static_cast<void**>(lua_touserdata(L, -1));
        if (slot && *slot == ptr) return true;
    }
    lua_settop(L, -2);
    return false;
}

// Keeps type's metatable in held (under its number) and in the table of its
// owner. A number filed once keeps its metatable.
void keepTypeMetatable(lua_State* L, HeldState* held, const char* type, int typeNumber) {
    const auto number = static_cast<std::size_t>(typeNumber);
    if (number < held->metatables.size() && held->metatables[number]) return;
    const int top = lua_gettop(L);
    if (pushHeldOwner(L) != held) {
        lua_settop(L, top);
        return;
    }
    lua_getfenv(L, -1);
    luaL_getmetatable(L, type);  // owner table mt
    if (lua_istable(L, -2) && lua_istable(L, -1)) {
        lua_pushvalue(L, -1);
        lua_rawseti(L, -3, typeNumber);
        if (number >= held->metatables.size())
            held->metatables.resize(std::max({number + 1, 2 * held->metatables.size(), std::size_t{64}}));
        held->metatables[number] = lua_topointer(L, -1);
    }
    lua_settop(L, top);
}

// For an object pushed before: gives the userdata at the top (when it is a
// tolua userdata) a registry reference that the state files in its
// held-object index under refid and the object keeps with the state's
// serial, and keeps the address of type's metatable.
void indexHeldUserdata(lua_State* L, mg::Ref* object, int refid, const char* type, int typeNumber) {
    HeldState* held = heldStateOf(L);
    if (!held || !userdataSlot(L, -1)) return;
    lua_rawgeti(L, LUA_REGISTRYINDEX, kHeldIndexKey);  // ud index
    if (!lua_istable(L, -1)) {
        lua_settop(L, -2);
        return;
    }
    lua_rawgeti(L, -1, -refid);
    int ref = lua_type(L, -1) == LUA_TNUMBER ? static_cast<int>(lua_tointeger(L, -1)) : 0;
    lua_settop(L, -2);
    lua_pushvalue(L, -2);
    if (ref > 0) {
        lua_rawseti(L, LUA_REGISTRYINDEX, ref);
    } else {
        ref = luaL_ref(L, LUA_REGISTRYINDEX);
        lua_pushinteger(L, ref);
        lua_rawseti(L, -2, -refid);
    }
    lua_settop(L, -2);
    object->_luaRef = ref;
    object->_luaStateSerial = held->serial;
    if (typeNumber > 0) keepTypeMetatable(L, held, type, typeNumber);
}

// Releases the registry reference of the object of script id refid and
// forgets it in the index. (The object may keep the number: a reference that
// no longer holds its userdata fails the held push's checks.)
void forgetHeldUserdata(lua_State* L, int refid) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, kHeldIndexKey);
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, -refid);
        if (lua_type(L, -1) == LUA_TNUMBER) {
            const int ref = static_cast<int>(lua_tointeger(L, -1));
            if (ref > 0) luaL_unref(L, LUA_REGISTRYINDEX, ref);
            lua_pushnil(L);
            lua_rawseti(L, -3, -refid);
        }
        lua_settop(L, -2);
    }
    lua_settop(L, -2);
}

// The push of an object that is not held (or not as the held push expects):
// tolua's typed push, rooted; a first push files the object in the id tables,
// a later one in the held-object index.
[[gnu::noinline]] void pushUnheldObject(lua_State* L, int refid, int* p_refid, mg::Ref* object, const char* type,
                                        int typeNumber) {
    void* ptr = object;
    // Held for the push: a finalizer run by one of its allocations may drop
    // the object's last other owner. Once the value is filed, a release here
    // that destroys the object clears the value.
    mg::RefHold hold(object);
    const bool first = *p_refid == 0;
    if (first) {
        // The type's string is made before anything is filed, so that an
        // error raised by its allocation leaves no half-filed object.
        lua_pushstring(L, type);
        *p_refid = refid;
        pushRegistryTable(L, kRefidPtrMapping);
        lua_pushinteger(L, refid);
        lua_pushlightuserdata(L, ptr);
        lua_rawset(L, -3);
        lua_pop(L, 1);

        pushRegistryTable(L, kRefidTypeMapping);
        lua_pushinteger(L, refid);
        lua_pushvalue(L, -3);
        lua_rawset(L, -3);
        lua_pop(L, 2);
    }
    tolua_pushusertype_flagged(L, ptr, type, 0);
    // A value Lua owns stays out of the roots.
    if (first || !isOwnedUserdata(L, lua_gettop(L))) {
        lua_pushvalue(L, -1);
        tolua_value_root_add(L, ptr);
        if (!first) indexHeldUserdata(L, object, *p_refid, type, typeNumber);
    }
}

}  // namespace

int toluafix_push_object(lua_State* L, int refid, int* p_refid, void* ptr, const char* type) {
    if (!ptr || !p_refid || !type) {
        lua_pushnil(L);
        return -1;
    }
    // The type registered for the object's own class wins over the caller's.
    auto* object = static_cast<mg::Ref*>(ptr);
    int typeNumber = 0;
    if (const char* own = luaTypeNameByTypeId.lookup(typeid(*object), &typeNumber)) type = own;
    if (*p_refid == 0 || !pushHeldUserdata(L, object, ptr, type, typeNumber))
        pushUnheldObject(L, refid, p_refid, object, type, typeNumber);
    return 0;
}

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
    markDroppedPushes(ptr);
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
    if (!ptr) return -1;
    markDroppedPushes(ptr);
    if (!L) return -1;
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

void toluafix_push_plain_object(lua_State* L, void* ptr, const char* type) {
    tolua_pushusertype_flagged(L, ptr, type, 0);
    void** slot = userdataSlot(L, -1);
    if (slot && *slot && !toluafix_lua_owns(L, *slot)) markNativeUserdata(L, lua_gettop(L));
}

bool toluafix_lua_owns(lua_State* L, void* object, bool disown) {
    pushRegistryTable(L, kToluaGc);  // tolua_gc[object] is set while Lua owns the object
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

bool toluafix_release_owned_object(lua_State* L, int index) {
    if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
    mg::Ref* object = engineObjectAt(L, index);
    if (!object || !isOwnedUserdata(L, index)) return false;
    disownEngineObject(L, index, object);
    return true;
}

namespace {

// Whether the value at index (absolute) is a tolua value that refers to an
// object, of the class whose metatable is at mt (absolute) or of a class
// derived from it. Nothing here allocates: the type name is the registry's.
bool isValueOfClass(lua_State* L, int index, int mt) {
    if (!userdataSlot(L, index) || lua_objlen(L, index) != sizeof(void*) || !lua_getmetatable(L, index)) return false;
    const int top = lua_gettop(L) - 1;
    bool of = lua_rawequal(L, -1, mt);
    if (!of) {
        pushRegistryTable(L, "tolua_super");
        lua_pushvalue(L, -2);
        lua_rawget(L, -2);  // udmt super super[udmt]
        lua_pushvalue(L, mt);
        lua_rawget(L, LUA_REGISTRYINDEX);  // udmt super super[udmt] type
        if (lua_istable(L, -2) && lua_type(L, -1) == LUA_TSTRING) {
            lua_rawget(L, -2);
            of = lua_toboolean(L, -1);
        }
    }
    lua_settop(L, top);
    return of && *userdataSlot(L, index);
}

}  // namespace

void toluafix_push_cast(lua_State* L, int index, const char* type) {
    if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(L) + index + 1;
    const int top = lua_gettop(L);
    if (type) luaL_getmetatable(L, type);  // mt
    if (!type || !lua_istable(L, -1)) {
        lua_settop(L, top);
        lua_pushnil(L);
        return;
    }
    const LuaInstanceCheck check = findLuaInstanceCheck(type);
    if (mg::Ref* object = engineObjectAt(L, index)) {
        // The object's own class decides; its value keeps a metatable of a
        // class derived from type.
        const bool typed = lua_getmetatable(L, index);  // mt udmt
        bool derived = typed && lua_rawequal(L, -1, -2);
        if (typed && !derived) {
            pushRegistryTable(L, kToluaSuper);
            lua_pushvalue(L, -2);
            lua_rawget(L, -2);  // mt udmt super super[udmt]
            if (lua_istable(L, -1)) {
                lua_pushstring(L, type);
                lua_rawget(L, -2);
                derived = lua_toboolean(L, -1);
            }
        }
        lua_settop(L, top + 1);  // mt
        if (check.isInstance ? !check.isInstance(object) : !derived) {
            lua_settop(L, top);
            lua_pushnil(L);
            return;
        }
        if (!derived) lua_setmetatable(L, index);
        lua_settop(L, top);
        lua_pushvalue(L, index);
        return;
    }
    // A raw pointer: trusted to point at an object of type, unless that is
    // a class of engine objects.
    if (lua_type(L, index) == LUA_TLIGHTUSERDATA) {
        lua_settop(L, top);
        void* value = lua_touserdata(L, index);
        if (!value || check.counted) {
            lua_pushnil(L);
            return;
        }
        tolua_pushusertype_flagged(L, value, type, 0);
        return;
    }
    // A host value that is not an engine object: itself when its class is
    // type or derives from it, else nil (as for any other userdata).
    lua_settop(L, top + 1);  // mt
    const bool cast = !check.counted && isValueOfClass(L, index, top + 1);
    lua_settop(L, top);
    if (cast)
        lua_pushvalue(L, index);
    else
        lua_pushnil(L);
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

namespace {

enum class NewValue { Filed, Found, CutLoose };

// With a class metatable and its ubox at the top, pushes a new value of
// object under that metatable and files it in the ubox (Filed). The value's
// allocation can run a finalizer: when that destroyed the object, the value
// reaches nothing and is not filed (CutLoose); when it pushed the object,
// the value it filed is pushed instead (Found).
NewValue pushNewUserdata(lua_State* L, void* object) {
    void** slot;
    bool dropped;
    {
        PendingPushScope pending(object);
        slot = static_cast<void**>(lua_newuserdata(L, sizeof(void*)));  // mt ubox ud
        dropped = pending.dropped();
    }
    *slot = nullptr;
    if (!dropped) {
        lua_pushlightuserdata(L, object);
        lua_rawget(L, -3);  // mt ubox ud filed
        if (!lua_isnil(L, -1)) {
            lua_replace(L, -2);
            return NewValue::Found;
        }
        lua_pop(L, 1);
    }
    lua_pushvalue(L, -3);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, LUA_REGISTRYINDEX);
    lua_setfenv(L, -2);
    if (dropped) return NewValue::CutLoose;
    *slot = object;
    lua_pushlightuserdata(L, object);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);  // ubox[object] = ud
    return NewValue::Filed;
}

}  // namespace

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
    NewValue made = NewValue::Found;
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        made = pushNewUserdata(L, value);
    }
    if (made == NewValue::Found && !topHasMetatable(L, -3)) {
        // Keep a more derived metatable; otherwise take the requested one.
        pushRegistryTable(L, kToluaSuper);  // mt ubox ud super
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
        if (!derived) {
            lua_pushvalue(L, -3);
            lua_setmetatable(L, -2);
        }
    }
    lua_replace(L, -3);  // ud ubox
    lua_pop(L, 1);       // ud
    if (addToRoot && made != NewValue::CutLoose) {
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

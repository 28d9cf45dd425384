#include "scripting/core/DerivedSet.h"

namespace mg {

namespace {

// The registry files the table of anchors (type name -> anchor) under one
// address and the anchors' metatable under the other.
const char kAnchorsKey = 0;
const char kAnchorMetatableKey = 0;
const std::size_t kFirstCapacity = 16;

// Pushes the registry's table under key; when there is none, nil, or with
// make a new one.
void pushFiled(lua_State* L, const char* key, bool make) {
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1) || !make) return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

}  // namespace

DerivedSet::Addresses DerivedSet::s_live;

void DerivedSet::push(lua_State* L, const char* type) {
    pushFiled(L, &kAnchorsKey, true);
    lua_pushstring(L, type);
    lua_rawget(L, -2);  // anchors anchor
    DerivedSet* set = anchored(L, -1, type);
    if (!set) {
        lua_pop(L, 1);
        auto** held = static_cast<DerivedSet**>(lua_newuserdata(L, sizeof(DerivedSet*)));
        *held = nullptr;
        pushFiled(L, &kAnchorMetatableKey, false);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            pushFiled(L, &kAnchorMetatableKey, true);
            lua_pushcfunction(L, collect);
            lua_setfield(L, -2, "__gc");
        }
        lua_setmetatable(L, -2);
        lua_newtable(L);
        lua_setfenv(L, -2);
        lua_pushstring(L, type);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
        // The set is made after the last Lua call, which may run a collection.
        set = new DerivedSet(type);
        s_live.insert(set);
        *held = set;
    }
    set->_type = type;
    lua_pop(L, 2);
    lua_pushlightuserdata(L, set);
}

bool DerivedSet::exists(lua_State* L, const char* type) {
    pushFiled(L, &kAnchorsKey, false);
    bool found = false;
    if (lua_istable(L, -1)) {
        lua_pushstring(L, type);
        lua_rawget(L, -2);
        found = anchored(L, -1, type) != nullptr;
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return found;
}

void DerivedSet::fileClass(lua_State* L, const char* type) {
    const int top = lua_gettop(L);
    luaL_getmetatable(L, type);
    lua_pushstring(L, "tolua_super");
    lua_rawget(L, LUA_REGISTRYINDEX);
    pushFiled(L, &kAnchorsKey, false);  // mt super anchors
    if (lua_istable(L, top + 1) && lua_istable(L, top + 2) && lua_istable(L, top + 3)) {
        const void* metatable = lua_topointer(L, top + 1);
        lua_pushvalue(L, top + 1);
        lua_rawget(L, top + 2);  // the names of its bases
        if (lua_istable(L, -1)) {
            lua_pushnil(L);
            while (lua_next(L, top + 4)) {  // name flag
                if (lua_type(L, -2) == LUA_TSTRING && lua_toboolean(L, -1)) {
                    const char* base = lua_tostring(L, -2);
                    lua_pushvalue(L, -2);
                    lua_rawget(L, top + 3);  // name flag anchor
                    if (anchored(L, -1, base)) {
                        // The anchor's environment keeps the metatable.
                        lua_getfenv(L, -1);
                        lua_pushvalue(L, top + 1);
                        lua_pushboolean(L, 1);
                        lua_rawset(L, -3);
                        lua_pop(L, 1);
                        // Looked up again after the Lua calls, which may run a
                        // collection (and a script's finalizer).
                        DerivedSet* set = anchored(L, -1, base);
                        if (set && !set->contains(metatable)) set->_classes.insert(metatable);
                    }
                    lua_pop(L, 1);
                }
                lua_pop(L, 1);
            }
        }
    }
    lua_settop(L, top);
}

DerivedSet* DerivedSet::anchored(lua_State* L, int index, const char* type) {
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) != sizeof(DerivedSet*)) return nullptr;
    DerivedSet* set = *static_cast<DerivedSet**>(lua_touserdata(L, index));
    return s_live.contains(set) && set->_name == type ? set : nullptr;
}

int DerivedSet::collect(lua_State* L) {
    if (lua_type(L, 1) != LUA_TUSERDATA || lua_objlen(L, 1) != sizeof(DerivedSet*)) return 0;
    auto** held = static_cast<DerivedSet**>(lua_touserdata(L, 1));
    DerivedSet* set = *held;
    if (!s_live.contains(set)) return 0;
    *held = nullptr;
    s_live.erase(set);
    set->_classes.release();
    delete set;
    return 0;
}

void DerivedSet::Addresses::insert(const void* address) {
    if (!slots || 2 * (count + 1) > mask + 1) {
        const void** old = slots;
        const std::size_t oldCapacity = old ? mask + 1 : 0;
        const std::size_t capacity = old ? 2 * oldCapacity : kFirstCapacity;
        slots = new const void*[capacity]();
        mask = capacity - 1;
        shift = 64;
        for (std::size_t c = capacity; c > 1; c /= 2) --shift;
        for (std::size_t i = 0; i < oldCapacity; ++i)
            if (old[i]) place(old[i]);
        delete[] old;
    }
    place(address);
    ++count;
}

void DerivedSet::Addresses::erase(const void* address) {
    if (!contains(address)) return;
    std::size_t i = slotOf(address);
    while (slots[i] != address) i = (i + 1) & mask;
    slots[i] = nullptr;
    --count;
    // The addresses after it in its run are placed again, so that no probe
    // stops short of them.
    for (i = (i + 1) & mask; slots[i]; i = (i + 1) & mask) {
        const void* moved = slots[i];
        slots[i] = nullptr;
        place(moved);
    }
}

void DerivedSet::Addresses::release() {
    delete[] slots;
    *this = {};
}

void DerivedSet::Addresses::place(const void* address) {
    std::size_t i = slotOf(address);
    while (slots[i]) i = (i + 1) & mask;
    slots[i] = address;
}

}  // namespace mg

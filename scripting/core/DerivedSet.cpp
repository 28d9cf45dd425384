#include "scripting/core/DerivedSet.h"

#include <algorithm>
#include <new>

namespace mg {

namespace {

// The registry files the table of sets (type name -> set) under this
// address; a set's environment files its slots (a userdata) under the other.
const char kSetsKey = 0;
const char kSlotsKey = 0;
const std::size_t kFirstCapacity = 16;

// Pushes the registry's table under key; when there is none, nil, or with
// make a new one (answers whether it made it).
bool pushFiled(lua_State* L, const char* key, bool make) {
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1) || !make) return false;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return true;
}

}  // namespace

DerivedSet* DerivedSet::push(lua_State* L, const char* type) {
    pushFiled(L, &kSetsKey, true);
    lua_pushstring(L, type);
    lua_rawget(L, -2);
    if (lua_type(L, -1) != LUA_TUSERDATA) {
        lua_pop(L, 1);
        auto* set = new (lua_newuserdata(L, sizeof(DerivedSet))) DerivedSet();
        set->_mark = kMark;
        lua_newtable(L);
        lua_setfenv(L, -2);
        lua_pushstring(L, type);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
    auto* set = static_cast<DerivedSet*>(lua_touserdata(L, -1));
    set->_type = type;
    return set;
}

bool DerivedSet::exists(lua_State* L, const char* type) {
    pushFiled(L, &kSetsKey, false);
    bool found = false;
    if (lua_istable(L, -1)) {
        lua_pushstring(L, type);
        lua_rawget(L, -2);
        found = lua_type(L, -1) == LUA_TUSERDATA;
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
    pushFiled(L, &kSetsKey, false);  // mt super sets
    if (lua_istable(L, top + 1) && lua_istable(L, top + 2) && lua_istable(L, top + 3)) {
        lua_pushvalue(L, top + 1);
        lua_rawget(L, top + 2);  // the names of its bases
        if (lua_istable(L, -1)) {
            lua_pushnil(L);
            while (lua_next(L, top + 4)) {  // name flag
                if (lua_type(L, -2) == LUA_TSTRING && lua_toboolean(L, -1)) {
                    lua_pushvalue(L, -2);
                    lua_rawget(L, top + 3);
                    if (lua_type(L, -1) == LUA_TUSERDATA)
                        static_cast<DerivedSet*>(lua_touserdata(L, -1))->add(L, lua_gettop(L), top + 1);
                    lua_pop(L, 1);
                }
                lua_pop(L, 1);
            }
        }
    }
    lua_settop(L, top);
}

void DerivedSet::add(lua_State* L, int self, int mt) {
    lua_getfenv(L, self);
    lua_pushvalue(L, mt);
    lua_rawget(L, -2);
    const bool filed = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!filed) {
        lua_pushvalue(L, mt);
        lua_pushboolean(L, 1);
        lua_rawset(L, -3);
        if (!_slots || 2 * (_count + 1) > _mask + 1) {
            // The slots are the state's memory, kept by the environment: they
            // go with the set.
            const void** old = _slots;
            const std::size_t oldCapacity = old ? _mask + 1 : 0;
            const std::size_t capacity = old ? 2 * oldCapacity : kFirstCapacity;
            _slots = static_cast<const void**>(lua_newuserdata(L, capacity * sizeof(void*)));
            std::fill(_slots, _slots + capacity, nullptr);
            _mask = capacity - 1;
            _shift = 64;
            for (std::size_t c = capacity; c > 1; c /= 2) --_shift;
            for (std::size_t i = 0; i < oldCapacity; ++i)
                if (old[i]) place(old[i]);
            lua_pushlightuserdata(L, const_cast<char*>(&kSlotsKey));
            lua_insert(L, -2);
            lua_rawset(L, -3);  // the old slots go to the collector
        }
        place(lua_topointer(L, mt));
        ++_count;
    }
    lua_pop(L, 1);
}

void DerivedSet::place(const void* metatable) {
    std::size_t i = slotOf(metatable);
    while (_slots[i]) i = (i + 1) & _mask;
    _slots[i] = metatable;
}

}  // namespace mg

#pragma once
#include <lua.hpp>

#include <cstddef>
#include <cstdint>

namespace mg {

// The classes derived from one Lua type, as tolua's table of base types
// names them: the addresses of their metatables, for a test that asks no
// Lua table. A set is a userdata of the state; its environment keeps the
// metatables filed, so that no other table can take their addresses while
// it lives. It only ever grows, as tolua's table does: each class
// registration makes the set of its type and files its class in the sets of
// its bases.
class DerivedSet {
public:
    // Pushes the set of the type, made (empty) when missing; it answers to
    // that very name pointer (see at).
    static DerivedSet* push(lua_State* L, const char* type);
    // The set at index when that value is one and was last pushed with the
    // type name at that address (the registration's literal, which the
    // class's functions pass too; the address is compared, never followed);
    // else null. Anything else a script can put there with the debug library,
    // another class's set included, is never read as a set.
    static const DerivedSet* at(lua_State* L, int index, const char* type) {
        const auto* set = static_cast<const DerivedSet*>(lua_touserdata(L, index));
        if (!set || lua_objlen(L, index) != sizeof(DerivedSet)) return nullptr;
        return set->_mark == kMark && set->_type == type ? set : nullptr;
    }
    // Whether the type has a set.
    static bool exists(lua_State* L, const char* type);
    // Files the class of the type in the sets of the bases that tolua's
    // table of base types gives it now.
    static void fileClass(lua_State* L, const char* type);

    // Whether a class with the metatable at that address is filed; the
    // address is compared, never followed.
    bool contains(const void* metatable) const {
        if (!_slots) return false;
        for (std::size_t i = slotOf(metatable);; i = (i + 1) & _mask) {
            if (_slots[i] == metatable) return true;
            if (!_slots[i]) return false;
        }
    }

private:
    static constexpr std::uint64_t kMark = 0x6d67'6465'7269'7665;

    std::size_t slotOf(const void* metatable) const {
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(metatable));
        return static_cast<std::size_t>((address * 0x9e3779b97f4a7c15u) >> _shift);
    }
    // Files the metatable at index mt in the set, the userdata at index self.
    void add(lua_State* L, int self, int mt);
    void place(const void* metatable);

    std::uint64_t _mark;            // kMark: a userdata made elsewhere has other contents
    const char* _type = nullptr;    // see at
    const void** _slots = nullptr;  // half full at most, so that a probe ends on an empty slot
    std::size_t _mask = 0;
    unsigned _shift = 64;
    std::size_t _count = 0;
};

}  // namespace mg

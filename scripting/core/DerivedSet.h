#pragma once
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace mg {

// The classes derived from one Lua type, as tolua's table of base types
// names them: the addresses of their metatables, for a test that asks no
// Lua table. A set is C++ memory. Its state holds it through an anchor, a
// userdata filed by type name in the registry, whose environment keeps the
// filed metatables (so that no other table can take their addresses) and
// whose collection frees the set; a class's functions hold it as a light
// userdata. A set is read only while the process-wide table of live sets
// holds it, and it leaves that table before it is freed: whatever a script
// does to the anchor, its metatable or the registry with the debug library,
// a set is either still live or never read again. Sets only ever grow, as
// tolua's table does: each class registration makes the set of its type and
// files its class in the sets of its bases. Lua runs on one thread.
class DerivedSet {
public:
    // Pushes the set of the type (a light userdata), made empty when the
    // state has none; it answers to that very name pointer (see at).
    static void push(lua_State* L, const char* type);
    // The set at index when that value is a live set last pushed with the
    // type name at that address (the registration's literal, which the
    // class's functions pass too; the address is compared, never followed);
    // else null. Anything else a script can put there with the debug library,
    // another class's set and a freed one included, is never read as a set.
    static const DerivedSet* at(lua_State* L, int index, const char* type) {
        const void* address = lua_touserdata(L, index);
        if (!s_live.contains(address)) return nullptr;
        const auto* set = static_cast<const DerivedSet*>(address);
        return set->_type == type ? set : nullptr;
    }
    // Whether the type has a set.
    static bool exists(lua_State* L, const char* type);
    // Files the class of the type in the sets of the bases that tolua's
    // table of base types gives it now.
    static void fileClass(lua_State* L, const char* type);

    // Whether a class with the metatable at that address is filed; the
    // address is compared, never followed.
    bool contains(const void* metatable) const { return _classes.contains(metatable); }

private:
    // A set of addresses, open addressed; its slots are half full at most,
    // so that a probe ends on an empty one. Plain data, so that the table of
    // live sets needs no construction and is never destroyed.
    struct Addresses {
        const void** slots;
        std::size_t mask;
        unsigned shift;
        std::size_t count;

        std::size_t slotOf(const void* address) const {
            const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
            return static_cast<std::size_t>((bits * 0x9e3779b97f4a7c15u) >> shift);
        }
        // Null is in no set.
        bool contains(const void* address) const {
            if (!slots) return false;
            for (std::size_t i = slotOf(address);; i = (i + 1) & mask) {
                if (!slots[i]) return false;
                if (slots[i] == address) return true;
            }
        }
        // Adds an address that is not in the set.
        void insert(const void* address);
        void erase(const void* address);
        void release();

    private:
        void place(const void* address);
    };

    explicit DerivedSet(const char* type) : _name(type), _type(type) {}

    // The set that the anchor at index holds when it is one holding a live
    // set of that type name; else null.
    static DerivedSet* anchored(lua_State* L, int index, const char* type);
    // The anchor's __gc: frees its set.
    static int collect(lua_State* L);

    static Addresses s_live;  // every set not yet freed

    std::string _name;
    const char* _type;  // see at
    Addresses _classes = {};
};

}  // namespace mg

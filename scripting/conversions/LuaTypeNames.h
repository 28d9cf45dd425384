#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

// Native class -> Lua type name. Lookups go through a small cache keyed by
// the address of the class's type_info, in front of the map (whose hash reads
// the class's whole mangled name); every change to the map empties the cache.
// Each name found also has a number: a positive integer that stands for that
// name (its text) for the life of the process, so that a Lua state can file
// what it knows of a type under an integer key.
class LuaTypeNameMap {
public:
    using Map = std::unordered_map<std::type_index, std::string>;

    std::string& operator[](const std::type_index& type) {
        ++_generation;
        return _names[type];
    }
    Map::const_iterator find(const std::type_index& type) const { return _names.find(type); }
    Map::const_iterator end() const { return _names.end(); }
    void erase(const std::type_index& type) {
        ++_generation;
        _names.erase(type);
    }
    void clear() {
        ++_generation;
        _names.clear();
    }
    // The name registered for exactly this class; null when it has none.
    const char* lookup(const std::type_info& type) const { return slot(type).name; }
    // The same, and the name's number in *number (0 when there is no name).
    const char* lookup(const std::type_info& type, int* number) const {
        const Slot& found = slot(type);
        *number = found.number;
        return found.name;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        unsigned generation = 0;
        const char* name = nullptr;
        int number = 0;
    };
    const Slot& slot(const std::type_info& type) const {
        Slot& entry = _cache[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % _cache.size()];
        if (entry.type != &type || entry.generation != _generation) fill(entry, type);
        return entry;
    }
    void fill(Slot& slot, const std::type_info& type) const;

    Map _names;
    unsigned _generation = 1;
    mutable std::array<Slot, 64> _cache{};
    mutable std::unordered_map<std::string, int> _numbers;  // never emptied: a number keeps its name
};

// The two process-wide maps through which native code finds the Lua type name
// of a native class. Every class registration writes both:
//   luaTypeNameByTypeId[typeid(mg::Node)] = "mg.Node";
//   luaTypeNameByClassName["Node"] = "mg.Node";
// The first is keyed by the class itself, so a lookup allocates nothing; it
// is emptied by the Lua stack's set-up before the registrations run.
extern LuaTypeNameMap luaTypeNameByTypeId;
// Bare class name -> Lua type name; read only by the old-style cast.
extern std::unordered_map<std::string, std::string> luaTypeNameByClassName;

namespace mg {
class Ref;
}

// Whether an engine object is an instance of one class (its dynamic type is
// that class or derives from it).
template <class T>
bool isLuaInstance(const mg::Ref* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}
// What the cast knows of a registered class: whether an engine object is an
// instance of it, and whether the class is reference counted (only engine
// objects are its instances).
struct LuaInstanceCheck {
    bool (*isInstance)(const mg::Ref* object);
    bool counted;
};
template <class T>
constexpr LuaInstanceCheck luaInstanceCheck() {
    return {&isLuaInstance<T>, std::is_base_of<mg::Ref, T>::value};
}
// Lua type name -> the check of the native class registered under it; the
// cast reads it. Class registrations write it:
//   luaInstanceCheckByType["mg.Node"] = luaInstanceCheck<mg::Node>();
extern std::unordered_map<std::string, LuaInstanceCheck> luaInstanceCheckByType;
// The check registered under luaType; {nullptr, false} when there is none.
LuaInstanceCheck findLuaInstanceCheck(const char* luaType);

// The Lua type name registered for the native class of object: its most
// derived class when T has virtual functions, else T itself. defaultType when
// that class has no entry (no walk up the class chain); null for a null object.
template <class T>
const char* findLuaTypeName(T* object, const char* defaultType) {
    if (!object) return nullptr;
    const char* name = luaTypeNameByTypeId.lookup(typeid(*object));
    return name ? name : defaultType;
}

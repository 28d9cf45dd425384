#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

// The two process-wide maps through which native code finds the Lua type name
// of a native class. Every class registration writes both:
//   luaTypeNameByTypeId[typeid(mg::Node)] = "mg.Node";
//   luaTypeNameByClassName["Node"] = "mg.Node";
// The first is keyed by the class itself, so a lookup allocates nothing; it
// is emptied by the Lua stack's set-up before the registrations run.
extern std::unordered_map<std::type_index, std::string> luaTypeNameByTypeId;
// Bare class name -> Lua type name; read only by the old-style cast.
extern std::unordered_map<std::string, std::string> luaTypeNameByClassName;

// The Lua type name registered for the native class of object: its most
// derived class when T has virtual functions, else T itself. defaultType when
// that class has no entry (no walk up the class chain); null for a null object.
template <class T>
const char* findLuaTypeName(T* object, const char* defaultType) {
    if (!object) return nullptr;
    auto it = luaTypeNameByTypeId.find(std::type_index(typeid(*object)));
    return it == luaTypeNameByTypeId.end() ? defaultType : it->second.c_str();
}

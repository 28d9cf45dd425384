#include "scripting/conversions/LuaTypeNames.h"

#include <cstdint>

LuaTypeNameMap luaTypeNameByTypeId;
std::unordered_map<std::string, std::string> luaTypeNameByClassName;

const char* LuaTypeNameMap::lookup(const std::type_info& type) const {
    Slot& slot = _cache[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % _cache.size()];
    if (slot.type != &type || slot.generation != _generation) {
        auto it = _names.find(type);
        slot = {&type, _generation, it == _names.end() ? nullptr : it->second.c_str()};
    }
    return slot.name;
}

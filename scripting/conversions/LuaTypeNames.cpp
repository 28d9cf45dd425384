/*
 * Defines the process-wide registration maps, the instance-check lookup and the filling of
 * type-name cache slots.
 */
#include "scripting/conversions/LuaTypeNames.h"

LuaTypeNameMap luaTypeNameByTypeId;
std::unordered_map<std::string, std::string> luaTypeNameByClassName;
std::unordered_map<std::string, LuaInstanceCheck> luaInstanceCheckByType;

LuaInstanceCheck findLuaInstanceCheck(const char* luaType) {
    if (!luaType) return {nullptr, false};
    auto it = luaInstanceCheckByType.find(luaType);
    return it == luaInstanceCheckByType.end() ? LuaInstanceCheck{nullptr, false} : it->second;
}

void LuaTypeNameMap::fill(Slot& slot, const std::type_info& type) const {
    auto it = _names.find(type);
    if (it == _names.end()) {
        // A class without a name is cached too, with number 0, so repeated misses skip the map
        // until the generation changes.
        slot = {&type, _generation, nullptr, 0};
        return;
    }
    // emplace keeps an existing number; a new name gets size + 1, so the first name is 1 and the
    // second 2.
    const int number = _numbers.emplace(it->second, static_cast<int>(_numbers.size()) + 1).first->second;
    slot = {&type, _generation, it->second.c_str(), number};
}

#include "scripting/conversions/ObjectConversions.h"

bool pushObjectOfOwnType(lua_State* L, mg::Ref* object) {
    if (!object) return false;
    auto it = luaTypeNameByTypeId.find(std::type_index(typeid(*object)));
    if (it == luaTypeNameByTypeId.end()) return false;
    toluafix_push_object(L, static_cast<int>(object->_ID), &object->_luaID, object, it->second.c_str());
    if (!lua_isnil(L, -1)) return true;
    lua_pop(L, 1);  // a type name without a registered class
    return false;
}

/*
 * Pushes an engine object under the Lua type registered for its exact dynamic class.
 */
#include "scripting/conversions/ObjectConversions.h"

bool pushObjectOfOwnType(lua_State* L, mg::Ref* object) {
    if (!object) return false;
    const char* type = luaTypeNameByTypeId.lookup(typeid(*object));
    if (!type) return false;
    toluafix_push_object(L, static_cast<int>(object->_ID), &object->_luaID, object, type);
    // nil means tolua++ knows no class under the name; popping it leaves the stack unchanged.
    if (!lua_isnil(L, -1)) return true;
    lua_pop(L, 1);  // a type name without a registered class
    return false;
}

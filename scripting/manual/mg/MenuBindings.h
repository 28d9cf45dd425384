#pragma once
// What the hand-written functions of the menus share: their report texts,
// the push of a new item or menu, and the read of an item argument.
#include <tolua++.h>

#include <string>

#include "engine/2d/menus/Menu.h"
#include "engine/2d/menus/MenuItemLabel.h"
#include "engine/2d/menus/MenuItemSprite.h"
#include "engine/2d/menus/MenuItemToggle.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/BindingSupport.h"

namespace menubind {

inline std::string ferrorText(const char* fn, bool lineFeed = false) {
    return std::string("#ferror in function '") + fn + "'." + (lineFeed ? "\n" : "");
}

inline int count(lua_State* L, const char* label, int argc, int expected) {
    return mgbind::countError(L, mgbind::kHandCount, label, argc, expected);
}

template <class T>
int pushNew(lua_State* L, T* object, const char* luaType) {
    if (!object) {
        lua_pushnil(L);
        return 1;
    }
    toluafix_push_object(L, static_cast<int>(object->_ID), &object->_luaID, object, luaType);
    return 1;
}

// Argument index as a node of luaType (nil gives none); "#ferror" otherwise.
template <class T>
T* objectAt(lua_State* L, int index, const char* luaType, const std::string& ferror) {
    tolua_Error error;
    if (!tolua_isusertype(L, index, luaType, 0, &error)) tolua_error(L, ferror.c_str(), &error);
    return static_cast<T*>(tolua_tousertype(L, index, nullptr));
}

}  // namespace menubind

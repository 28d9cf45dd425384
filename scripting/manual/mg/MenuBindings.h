#pragma once
// What the hand-written functions of the menus share: the push of a new
// item or menu, and the read of an item argument.
#include <tolua++.h>

#include "engine/2d/menus/Menu.h"
#include "engine/2d/menus/MenuItemLabel.h"
#include "engine/2d/menus/MenuItemSprite.h"
#include "engine/2d/menus/MenuItemToggle.h"
#include "scripting/conversions/ContainerConversions.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/HandCall.h"

namespace menubind {

// The new item or menu (nil for none) as the function's one result.
template <class T>
int pushNew(const mgbind::HandCall& call, T* object) {
    lua_State* L = call.state();
    if (!object)
        lua_pushnil(L);
    else
        toluafix_push_object(L, static_cast<int>(object->_ID), &object->_luaID, object, call.text().luaType);
    return call.results(1);
}

// Argument index as a node of luaType (nil gives none); "#ferror" otherwise,
// in the function's form.
template <class T>
T* objectAt(const mgbind::HandCall& call, int index, const char* luaType, bool lineFed = false) {
    tolua_Error error;
    if (!tolua_isusertype(call.state(), index, luaType, 0, &error)) {
        if (lineFed)
            call.failLineFed(&error);
        else
            call.fail(&error);
    }
    return static_cast<T*>(tolua_tousertype(call.state(), index, nullptr));
}

}  // namespace menubind

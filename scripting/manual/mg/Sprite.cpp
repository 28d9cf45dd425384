// Hand-written functions of mg.Sprite.
#include <tolua++.h>

#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/BlendFuncBinding.h"

// This uses the same setBlendFunc template as the other blend bindings, given mg::Sprite, this
// function's text and the generated lua_mg_Sprite_setBlendFunc.
int tolua_mg_Sprite_setBlendFunc(lua_State* L) {
    return mgbind::setBlendFunc<mg::Sprite>(L, mgtext::tolua_mg_Sprite_setBlendFunc, lua_mg_Sprite_setBlendFunc);
}

// Hand-written functions of mg.LayerColor.
#include <tolua++.h>

#include "engine/2d/nodes/LayerColor.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/BlendFuncBinding.h"

// Delegates to the shared setBlendFunc template, passing this class, its text record and the
// generated lua_mg_LayerColor_setBlendFunc.
int tolua_mg_LayerColor_setBlendFunc(lua_State* L) {
    return mgbind::setBlendFunc<mg::LayerColor>(L, mgtext::tolua_mg_LayerColor_setBlendFunc,
                                                lua_mg_LayerColor_setBlendFunc);
}

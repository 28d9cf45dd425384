// Hand-written functions of mg.MotionStreak.
#include <tolua++.h>

#include "engine/2d/nodes/MotionStreak.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/BlendFuncBinding.h"

// Hands the work to the shared setBlendFunc template for MotionStreak, with this function's texts
// and the generated lua_mg_MotionStreak_setBlendFunc.
int tolua_mg_MotionStreak_setBlendFunc(lua_State* L) {
    return mgbind::setBlendFunc<mg::MotionStreak>(L, mgtext::tolua_mg_MotionStreak_setBlendFunc,
                                                  lua_mg_MotionStreak_setBlendFunc);
}

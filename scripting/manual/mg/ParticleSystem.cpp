// Hand-written functions of mg.ParticleSystem.
#include <tolua++.h>

#include "engine/2d/particles/ParticleBatchNode.h"
#include "engine/2d/particles/ParticleSystem.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/manual/mg/BlendFuncBinding.h"

int tolua_mg_ParticleSystem_setBlendFunc(lua_State* L) {
    return mgbind::setBlendFunc<mg::ParticleSystem>(L, "mg.ParticleSystem", lua_mg_ParticleSystem_setBlendFunc);
}

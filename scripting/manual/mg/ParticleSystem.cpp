// Hand-written functions of mg.ParticleSystem.
#include <tolua++.h>

#include "engine/2d/particles/ParticleBatchNode.h"
#include "engine/2d/particles/ParticleSystem.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/BlendFuncBinding.h"

// The shared setBlendFunc template does all the work for mg::ParticleSystem. It is given this
// function's text and the generated lua_mg_ParticleSystem_setBlendFunc as well.
int tolua_mg_ParticleSystem_setBlendFunc(lua_State* L) {
    return mgbind::setBlendFunc<mg::ParticleSystem>(L, mgtext::tolua_mg_ParticleSystem_setBlendFunc,
                                                    lua_mg_ParticleSystem_setBlendFunc);
}

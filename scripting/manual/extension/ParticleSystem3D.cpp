// Hand-written functions of mg.ParticleSystem3D.
#include <tolua++.h>

#include "engine/3d/ParticleSystem3D.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/auto/lua_extension_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/support/HandCall.h"

// The system's own pool, pushed as a plain value: the system clears the
// value when it goes.
int lua_mg_extension_ParticleSystem3D_getParticlePool(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_extension_ParticleSystem3D_getParticlePool);
    auto system = call.object<mg::ParticleSystem3D>();
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    objectToLua<mg::ParticlePool>(L, "mg.ParticlePool", &system.takeNow()->getParticlePool());
    return call.results(1);
}

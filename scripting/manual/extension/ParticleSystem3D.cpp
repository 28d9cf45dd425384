// Hand-written functions of mg.ParticleSystem3D.
#include <tolua++.h>

#include "engine/3d/ParticleSystem3D.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/support/BindingSupport.h"

// The system's own pool, pushed as a plain value: the system clears the
// value when it goes.
int lua_mg_extension_ParticleSystem3D_getParticlePool(lua_State* L) {
    auto* system = static_cast<mg::ParticleSystem3D*>(
        mgbind::self(L, "mg.ParticleSystem3D", "lua_mg_extension_ParticleSystem3D_getParticlePool"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.ParticleSystem3D:getParticlePool", argc, 0);
    objectToLua<mg::ParticlePool>(L, "mg.ParticlePool", &system->getParticlePool());
    return 1;
}

// Hand-written functions of mg.ParticlePool.
#include <tolua++.h>

#include <vector>

#include "engine/3d/ParticleSystem3D.h"
#include "scripting/auto/lua_extension_auto.h"
#include "scripting/auto/lua_extension_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/support/HandCall.h"

// The live particles in the order they were emitted, each a table with its
// "position" (x, y, z) and "timeToLive".
int lua_mg_extension_ParticlePool_getActiveDataList(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_extension_ParticlePool_getActiveDataList);
    auto pool = call.object<mg::ParticlePool>();
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    // Copies of the particles: a finalizer run by a push may let the
    // system, and its pool, go.
    const std::vector<mg::Particle3D> particles = pool([](mg::ParticlePool& p) {
        std::vector<mg::Particle3D> copies;
        for (const mg::Particle3D* particle : p.getActiveDataList())
            if (particle) copies.push_back(*particle);
        return copies;
    });
    lua_createtable(L, static_cast<int>(particles.size()), 0);
    int key = 0;
    for (const mg::Particle3D& particle : particles) {
        lua_createtable(L, 0, 2);
        vec3ToLua(L, particle.position);
        lua_setfield(L, -2, "position");
        lua_pushnumber(L, particle.timeToLive);
        lua_setfield(L, -2, "timeToLive");
        lua_rawseti(L, -2, ++key);
    }
    return call.results(1);
}

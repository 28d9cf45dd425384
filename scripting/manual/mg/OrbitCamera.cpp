// Hand-written functions of mg.OrbitCamera.
#include "engine/actions/OrbitCamera.h"

#include <tolua++.h>

#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/support/HandCall.h"

// orbitCamera:sphericalRadius(radius, zenith, azimuth): the three as the camera gives them.
int lua_mg_OrbitCamera_sphericalRadius(lua_State* L) {
    // Arguments start at index 2 because index 1 is the camera itself. Each number is narrowed to
    // float so that its address can be handed to the camera.
    mgbind::HandCall call(L, mgtext::lua_mg_OrbitCamera_sphericalRadius);
    auto camera = call.object<mg::OrbitCamera>();
    if (call.argc() != 3) return call.wrongCount(mgbind::kInstance, 3);
    float radius = static_cast<float>(call.number(2));
    float zenith = static_cast<float>(call.number(3));
    float azimuth = static_cast<float>(call.number(4));
    camera([&](mg::OrbitCamera& c) { c.sphericalRadius(&radius, &zenith, &azimuth); });
    // The results are pushed in the order radius, zenith, azimuth, holding whatever values the
    // camera left in the three variables.
    lua_pushnumber(L, radius);
    lua_pushnumber(L, zenith);
    lua_pushnumber(L, azimuth);
    return call.results(3);
}

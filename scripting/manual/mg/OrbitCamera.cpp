// Hand-written functions of mg.OrbitCamera.
#include <tolua++.h>

#include <sys/socket.h>
#include <thread>

#include "engine/actions/OrbitCamera.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/support/BindingSupport.h"

// orbitCamera:sphericalRadius(radius, zenith, azimuth): the three as the camera gives them.
int lua_mg_OrbitCamera_sphericalRadius(lua_State* L) {
    const char* fn = "lua_mg_OrbitCamera_sphericalRadius";
    auto* camera = static_cast<mg::OrbitCamera*>(mgbind::self(L, "mg.OrbitCamera", fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 3) return mgbind::wrongCount(L, mgbind::kInstance, "mg.OrbitCamera:sphericalRadius", argc, 3);
    tolua_Error error;
    for (int i = 2; i <= 4; ++i)
        if (!tolua_isnumber(L, i, 0, &error)) return mgbind::ferror(L, fn, &error);
    float radius = static_cast<float>(tolua_tonumber(L, 2, 0));
    float zenith = static_cast<float>(tolua_tonumber(L, 3, 0));
    float azimuth = static_cast<float>(tolua_tonumber(L, 4, 0));
    camera->sphericalRadius(&radius, &zenith, &azimuth);
    lua_pushnumber(L, radius);
    lua_pushnumber(L, zenith);
    lua_pushnumber(L, azimuth);
    return 3;
}

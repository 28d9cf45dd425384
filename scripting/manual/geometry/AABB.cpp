// The Lua class "mg.AABB", a value that scripts own.
#include <tolua++.h>

#include <sys/types.h>

#include "engine/math/AABB.h"
#include "scripting/auto/lua_geometry_auto.h"
#include "scripting/manual/geometry/GeometryValue.h"

using mg::AABB;

namespace {

using geombind::containPoint;
using geombind::newFromTwoVectors;
using geombind::registerValueClass;
using geombind::selfWithCount;
using geombind::setFromTwoVectors;
using geombind::transform;
using geombind::Variable;
using mg::Vec3;

const char* const kAABB = "mg.AABB";

MG_VECTOR_VARIABLE(AABB, min)
MG_VECTOR_VARIABLE(AABB, max)
#undef MG_VECTOR_VARIABLE

int lua_mg_3d_AABB_collect(lua_State* L) { return geombind::collect<AABB>(L, kAABB); }

}  // namespace

int lua_mg_3d_AABB_constructor(lua_State* L) { return newFromTwoVectors<AABB>(L, kAABB, "mg.AABB:AABB"); }

int lua_mg_3d_AABB_reset(lua_State* L) {
    selfWithCount<AABB>(L, kAABB, "lua_mg_3d_AABB_reset", "mg.AABB:reset", 0)->reset();
    lua_settop(L, 1);
    return 1;
}

int lua_mg_3d_AABB_set(lua_State* L) { return setFromTwoVectors<AABB>(L, kAABB, "lua_mg_3d_AABB_set", "mg.AABB:set"); }

int lua_mg_3d_AABB_transform(lua_State* L) {
    return transform<AABB>(L, kAABB, "lua_mg_3d_AABB_transform", "mg.AABB:transform");
}

int lua_mg_3d_AABB_getCenter(lua_State* L) {
    vec3ToLua(L, selfWithCount<AABB>(L, kAABB, "lua_mg_3d_AABB_getCenter", "mg.AABB:getCenter", 0)->getCenter());
    return 1;
}

int lua_mg_3d_AABB_isEmpty(lua_State* L) {
    tolua_pushboolean(L, selfWithCount<AABB>(L, kAABB, "lua_mg_3d_AABB_isEmpty", "mg.AABB:isEmpty", 0)->isEmpty());
    return 1;
}

// A "mg.Vec3" value holds one vector at most: never room for eight corners.
int lua_mg_3d_AABB_getCorners(lua_State* L) {
    selfWithCount<AABB>(L, kAABB, "lua_mg_3d_AABB_getCorners", "mg.AABB:getCorners", 1);
    Vec3* corners = nullptr;
    luaval_to_object<Vec3>(L, 2, "mg.Vec3", &corners);
    return 0;
}

int lua_mg_3d_AABB_updateMinMax(lua_State* L) {
    auto* self = selfWithCount<AABB>(L, kAABB, "lua_mg_3d_AABB_updateMinMax", "mg.AABB:updateMinMax", 2);
    Vec3* points = nullptr;
    ssize_t count = 0;
    const bool ok = luaval_to_object<Vec3>(L, 2, "mg.Vec3", &points);
    if (ssizeFromLua(L, 3, &count, "mg.AABB:updateMinMax") && ok && points) self->updateMinMax(points, count > 0 ? 1 : 0);
    return 0;
}

int lua_mg_3d_AABB_containPoint(lua_State* L) {
    return containPoint<AABB>(L, kAABB, "lua_mg_3d_AABB_containPoint", "mg.AABB:containPoint");
}

int lua_mg_3d_AABB_register(lua_State* L) {
    static const Variable variables[] = {{"_min", lua_mg_3d_get_AABB_min, lua_mg_3d_set_AABB_min},
                                         {"_max", lua_mg_3d_get_AABB_max, lua_mg_3d_set_AABB_max}};
    return registerValueClass<AABB>(L, "AABB", kAABB, lua_mg_3d_AABB_collect, variables,
                                    lua_mg_3d_AABB_manual_register);
}

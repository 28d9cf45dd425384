// The Lua class "mg.AABB", a value that scripts own.
#include <tolua++.h>

#include <sys/types.h>

#include "engine/math/AABB.h"
#include "scripting/auto/lua_geometry_auto.h"
#include "scripting/auto/lua_geometry_auto_texts.h"
#include "scripting/manual/geometry/GeometryValue.h"
#include "scripting/support/HandCall.h"

using mg::AABB;

namespace {

using geombind::containPoint;
using geombind::newFromTwoVectors;
using geombind::getVector;
using geombind::registerValueClass;
using geombind::setVector;
using geombind::selfWithCount;
using geombind::setFromTwoVectors;
using geombind::transform;
using mgbind::HandCall;
using mg::Vec3;

// Lua type name of the boxes; the collector looks up ownership under it, and registration maps
// both AABB's type index and the class name "AABB" to it.
const char* const kAABB = "mg.AABB";

// This is the collector handed to tolua_cclass: it deletes whatever takeOwned returns for kAABB
// and pushes no results. If takeOwned returns null, delete does nothing.
int lua_mg_3d_AABB_collect(lua_State* L) { return geombind::collect<AABB>(L, kAABB); }

}  // namespace

// Two readable vector tables build the box from them, and no arguments gives a default box. Any
// other count, or two arguments where either table fails to read, falls through to a wrong-count
// report expecting 0.
int lua_mg_3d_AABB_constructor(lua_State* L) {
    return newFromTwoVectors<AABB>(L, mgtext::lua_mg_3d_AABB_constructor);
}

int lua_mg_3d_AABB_reset(lua_State* L) {
    // Takes no arguments besides the box; reset runs on the box itself and the call ends through
    // returnSelf instead of a results count.
    const HandCall call(L, mgtext::lua_mg_3d_AABB_reset);
    selfWithCount<AABB>(call, 0)([](AABB& box) { box.reset(); });
    return call.returnSelf();
}

// Both tables are read even when the first fails, so each bad one is reported, and set runs only
// when both read.
int lua_mg_3d_AABB_set(lua_State* L) { return setFromTwoVectors<AABB>(L, mgtext::lua_mg_3d_AABB_set); }

// One matrix argument; the box changes only when mat4FromLua reads it, and no value is returned
// either way.
int lua_mg_3d_AABB_transform(lua_State* L) { return transform<AABB>(L, mgtext::lua_mg_3d_AABB_transform); }

int lua_mg_3d_AABB_getCenter(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_3d_AABB_getCenter);
    // The centre goes back as a copy pushed by vec3ToLua, so changing it in Lua leaves the box as
    // it was.
    vec3ToLua(L, selfWithCount<AABB>(call, 0)([](AABB& box) { return box.getCenter(); }));
    return call.results(1);
}

int lua_mg_3d_AABB_isEmpty(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_3d_AABB_isEmpty);
    // Pushes the box's isEmpty answer as a Lua boolean; there are no arguments besides the box.
    tolua_pushboolean(L, selfWithCount<AABB>(call, 0)([](AABB& box) { return box.isEmpty(); }));
    return call.results(1);
}

// A "mg.Vec3" value holds one vector at most: never room for eight corners.
int lua_mg_3d_AABB_getCorners(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_3d_AABB_getCorners);
    selfWithCount<AABB>(call, 1);
    Vec3* corners = nullptr;
    luaval_to_object<Vec3>(L, 2, "mg.Vec3", &corners);
    return call.results(0);
}

int lua_mg_3d_AABB_updateMinMax(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_3d_AABB_updateMinMax);
    auto self = selfWithCount<AABB>(call, 2);
    Vec3* points = nullptr;
    ssize_t count = 0;
    const bool ok = luaval_to_object<Vec3>(L, 2, "mg.Vec3", &points);
    // The count is read even when the vector read failed, so both arguments are checked, and the
    // box is touched only when both reads succeed and the pointer is not null.
    if (ssizeFromLua(L, 3, &count, call.label()) && ok && points) {
        points = call.objectAgain<Vec3>(2);  // the count read may have run Lua
        // The pointer is checked again because objectAgain may find that argument 2 no longer
        // holds a vector.
        if (points) self([&](AABB& box) { box.updateMinMax(points, count > 0 ? 1 : 0); });
    }
    return call.results(0);
}

// A point that cannot be read gives no result at all rather than false; otherwise exactly one
// boolean.
int lua_mg_3d_AABB_containPoint(lua_State* L) { return containPoint<AABB>(L, mgtext::lua_mg_3d_AABB_containPoint); }

// The vector variables: copies when read.
int lua_mg_3d_get_AABB_min(lua_State* L) { return getVector(L, mgtext::lua_mg_3d_get_AABB_min, &AABB::_min); }
// A setter given anything but one argument does nothing; otherwise argument 2 must be a table, and
// it is read straight into the member.
int lua_mg_3d_set_AABB_min(lua_State* L) { return setVector(L, mgtext::lua_mg_3d_set_AABB_min, &AABB::_min); }
int lua_mg_3d_get_AABB_max(lua_State* L) { return getVector(L, mgtext::lua_mg_3d_get_AABB_max, &AABB::_max); }
int lua_mg_3d_set_AABB_max(lua_State* L) { return setVector(L, mgtext::lua_mg_3d_set_AABB_max, &AABB::_max); }

// Registers the usertype and class with its collector and fills the variables inside the class
// module. It then adds the manual functions and records kAABB under AABB's type index and under
// "AABB", returning 1.
int lua_mg_3d_AABB_register(lua_State* L) {
    return registerValueClass<AABB>(L, "AABB", kAABB, lua_mg_3d_AABB_collect, lua_mg_3d_AABB_variables,
                                   lua_mg_3d_AABB_manual_register);
}

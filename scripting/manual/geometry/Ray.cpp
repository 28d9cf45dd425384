// The Lua class "mg.Ray", a value that scripts own.
#include <tolua++.h>

#include "engine/math/AABB.h"
#include "engine/math/OBB.h"
#include "engine/math/Ray.h"
#include "scripting/auto/lua_geometry_auto.h"
#include "scripting/auto/lua_geometry_auto_texts.h"
#include "scripting/manual/geometry/GeometryValue.h"

using mg::Ray;

namespace {

using geombind::intersects;
using geombind::newFromTwoVectors;
using geombind::getVector;
using geombind::registerValueClass;
using geombind::setVector;
using geombind::setFromTwoVectors;
using geombind::transform;

// Lua type name of rays, used by the collector and by registration.
const char* const kRay = "mg.Ray";

// Deletes what takeOwned returns for kRay and pushes no results.
int lua_mg_3d_Ray_collect(lua_State* L) { return geombind::collect<Ray>(L, kRay); }

}  // namespace

// Same rule as mg.AABB's new: Ray.new(a, b) with two readable tables, or Ray.new() for a default.
// Anything else is a wrong-count report expecting 0.
int lua_mg_3d_Ray_constructor(lua_State* L) { return newFromTwoVectors<Ray>(L, mgtext::lua_mg_3d_Ray_constructor); }

// Both tables are read, and the ray is set only when both succeed.
int lua_mg_3d_Ray_set(lua_State* L) { return setFromTwoVectors<Ray>(L, mgtext::lua_mg_3d_Ray_set); }

// One matrix argument, applied only when mat4FromLua reads it.
int lua_mg_3d_Ray_transform(lua_State* L) { return transform<Ray>(L, mgtext::lua_mg_3d_Ray_transform); }

// Tests against an "mg.OBB" only; a null or unreadable box gives no result.
int lua_mg_3d_Ray_intersects(lua_State* L) { return intersects<Ray>(L, mgtext::lua_mg_3d_Ray_intersects); }

// The vector variables: copies when read.
int lua_mg_3d_get_Ray_origin(lua_State* L) { return getVector(L, mgtext::lua_mg_3d_get_Ray_origin, &Ray::_origin); }
// Setters ignore calls with anything but one argument and otherwise require a table at argument 2.
int lua_mg_3d_set_Ray_origin(lua_State* L) { return setVector(L, mgtext::lua_mg_3d_set_Ray_origin, &Ray::_origin); }
int lua_mg_3d_get_Ray_direction(lua_State* L) {
    return getVector(L, mgtext::lua_mg_3d_get_Ray_direction, &Ray::_direction);
}
int lua_mg_3d_set_Ray_direction(lua_State* L) {
    return setVector(L, mgtext::lua_mg_3d_set_Ray_direction, &Ray::_direction);
}

// Records kRay under Ray's type index and under "Ray" after the class and its variables are set
// up.
int lua_mg_3d_Ray_register(lua_State* L) {
    return registerValueClass<Ray>(L, "Ray", kRay, lua_mg_3d_Ray_collect, lua_mg_3d_Ray_variables,
                                   lua_mg_3d_Ray_manual_register);
}

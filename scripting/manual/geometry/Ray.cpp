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
using geombind::registerValueClass;
using geombind::setFromTwoVectors;
using geombind::transform;
using geombind::Variable;

const char* const kRay = "mg.Ray";

MG_VECTOR_VARIABLE(Ray, origin)
MG_VECTOR_VARIABLE(Ray, direction)
#undef MG_VECTOR_VARIABLE

int lua_mg_3d_Ray_collect(lua_State* L) { return geombind::collect<Ray>(L, kRay); }

}  // namespace

int lua_mg_3d_Ray_constructor(lua_State* L) { return newFromTwoVectors<Ray>(L, mgtext::lua_mg_3d_Ray_constructor); }

int lua_mg_3d_Ray_set(lua_State* L) { return setFromTwoVectors<Ray>(L, mgtext::lua_mg_3d_Ray_set); }

int lua_mg_3d_Ray_transform(lua_State* L) { return transform<Ray>(L, mgtext::lua_mg_3d_Ray_transform); }

int lua_mg_3d_Ray_intersects(lua_State* L) { return intersects<Ray>(L, mgtext::lua_mg_3d_Ray_intersects); }

int lua_mg_3d_Ray_register(lua_State* L) {
    static const Variable variables[] = {{"_origin", lua_mg_3d_get_Ray_origin, lua_mg_3d_set_Ray_origin},
                                         {"_direction", lua_mg_3d_get_Ray_direction, lua_mg_3d_set_Ray_direction}};
    return registerValueClass<Ray>(L, "Ray", kRay, lua_mg_3d_Ray_collect, variables, lua_mg_3d_Ray_manual_register);
}

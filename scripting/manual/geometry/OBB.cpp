// The Lua class "mg.OBB", a value that scripts own.
#include <tolua++.h>

#include <algorithm>
#include <new>
#include <vector>

#include "engine/math/AABB.h"
#include "engine/math/OBB.h"
#include "scripting/auto/lua_geometry_auto.h"
#include "scripting/auto/lua_geometry_auto_texts.h"
#include "scripting/manual/geometry/GeometryValue.h"
#include "scripting/support/HandCall.h"

using mg::AABB;
using mg::OBB;

namespace {

using geombind::containPoint;
using geombind::intersects;
using geombind::pushOwned;
using geombind::getVector;
using geombind::registerValueClass;
using geombind::setVector;
using geombind::selfWithCount;
using geombind::transform;
using mgbind::HandCall;
using mg::Vec3;

// The constructor checks its one-argument form against this name, so an "mg.OBB" can be built from
// an "mg.AABB".
const char* const kAABB = "mg.AABB";
const char* const kOBB = "mg.OBB";

// Collector for OBBs: deletes what takeOwned returns for kOBB, as the AABB and Ray collectors do
// for theirs.
int lua_mg_3d_OBB_collect(lua_State* L) { return geombind::collect<OBB>(L, kOBB); }

}  // namespace

int lua_mg_3d_OBB_constructor(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_3d_OBB_constructor);
    // One argument builds from an "mg.AABB", and two take an "mg.Vec3" and a 32-bit count. No
    // arguments gives a default box.
    const int argc = call.argc();
    if (argc == 1) {
        AABB* box = nullptr;
        // A failed read or a null box does not return here; it falls through to the wrong-count
        // report below.
        if (luaval_to_object<AABB>(L, 2, kAABB, &box) && box) return pushOwned(call, new OBB(*box));
    } else if (argc == 2) {
        Vec3* points = nullptr;
        int count = 0;
        // By the && order, int32FromLua runs only after the vector read succeeded with a non-null
        // pointer.
        if (luaval_to_object<Vec3>(L, 2, "mg.Vec3", &points) && points && int32FromLua(L, 3, &count, call.label()))
            return pushOwned(call, new OBB(points, count > 0 ? 1 : 0));
    }
    // Reached for three or more arguments and for one or two whose reads failed; the report names
    // 2 as the expected count.
    if (argc != 0) return call.wrongCount(mgbind::kInstance, 2);
    return pushOwned(call, new OBB());
}

int lua_mg_3d_OBB_reset(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_3d_OBB_reset);
    // No arguments besides the box; like AABB's reset, it ends through returnSelf.
    selfWithCount<OBB>(call, 0)([](OBB& box) { box.reset(); });
    return call.returnSelf();
}

int lua_mg_3d_OBB_set(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_3d_OBB_set);
    // Five vector tables are read into v in order.
    auto self = selfWithCount<OBB>(call, 5);
    Vec3 v[5];
    bool ok = true;
    // vec3FromLua is the left operand, so every argument is still read after a failure. For
    // example, if the second fails, ok stays false while the third to fifth are still read and
    // reported.
    for (int i = 0; i < 5; ++i) ok = vec3FromLua(L, i + 2, &v[i], call.label()) && ok;
    // The box is set only when all five vectors read.
    if (ok) self([&](OBB& box) { box.set(v[0], v[1], v[2], v[3], v[4]); });
    return call.results(0);
}

// One matrix argument, applied only when it reads; no value is returned.
int lua_mg_3d_OBB_transform(lua_State* L) { return transform<OBB>(L, mgtext::lua_mg_3d_OBB_transform); }

int lua_mg_3d_OBB_containPoint(lua_State* L) { return containPoint<OBB>(L, mgtext::lua_mg_3d_OBB_containPoint); }

// Takes exactly one "mg.OBB": any other count gives the wrong-count report. A failed read or null
// box gives no result, otherwise one boolean.
int lua_mg_3d_OBB_intersects(lua_State* L) { return intersects<OBB>(L, mgtext::lua_mg_3d_OBB_intersects); }

// The eight corners, then the table's elements past the eighth as read: the
// result holds at least the eight corners, whatever the table's length.
int lua_mg_3d_OBB_getCorners(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_3d_OBB_getCorners);
    auto self = selfWithCount<OBB>(call, 1);
    tolua_Error error;
    // A non-table argument ends the call with tolua's error instead of a result.
    if (!tolua_istable(L, 2, 0, &error)) return call.fail(&error);
    const size_t n = lua_objlen(L, 2);
    // An empty table raises a Lua error instead of returning an empty list.
    if (n == 0) return luaL_error(L, "Table's len equal 0");
    std::vector<Vec3> points;
    try {
        // Always at least eight slots, so getCorners has room even for a short table: n = 3 gives
        // 8 slots, while n = 10 gives 10.
        points.resize(std::max<size_t>(n, 8));
    } catch (const std::bad_alloc&) {
        // An allocation failure becomes a Lua error naming the function, so no C++ exception
        // leaves the Lua C function.
        return luaL_error(L, "Allocate mg::Vec3 array in the %s failed!", call.name());
    }
    for (size_t i = 0; i < n; ++i) {
        lua_pushnumber(L, static_cast<lua_Number>(i + 1));
        // lua_gettable may run an __index metamethod; a nil element leaves its slot
        // default-constructed.
        lua_gettable(L, 2);
        if (!lua_isnil(L, -1)) vec3FromLua(L, -1, &points[i], call.label());
        lua_pop(L, 1);
    }
    self([&](OBB& box) { box.getCorners(points.data()); });
    // The array part is preallocated for every slot; rawseti then stores 1 to size without
    // metamethods.
    lua_createtable(L, static_cast<int>(points.size()), 0);
    for (size_t i = 0; i < points.size(); ++i) {
        vec3ToLua(L, points[i]);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return call.results(1);
}

// The vector variables: copies when read.
int lua_mg_3d_get_OBB_center(lua_State* L) { return getVector(L, mgtext::lua_mg_3d_get_OBB_center, &OBB::_center); }
// Each of the five vector members gets a getter that pushes a copy and a setter that reads one
// table.
int lua_mg_3d_set_OBB_center(lua_State* L) { return setVector(L, mgtext::lua_mg_3d_set_OBB_center, &OBB::_center); }
int lua_mg_3d_get_OBB_xAxis(lua_State* L) { return getVector(L, mgtext::lua_mg_3d_get_OBB_xAxis, &OBB::_xAxis); }
int lua_mg_3d_set_OBB_xAxis(lua_State* L) { return setVector(L, mgtext::lua_mg_3d_set_OBB_xAxis, &OBB::_xAxis); }
int lua_mg_3d_get_OBB_yAxis(lua_State* L) { return getVector(L, mgtext::lua_mg_3d_get_OBB_yAxis, &OBB::_yAxis); }
int lua_mg_3d_set_OBB_yAxis(lua_State* L) { return setVector(L, mgtext::lua_mg_3d_set_OBB_yAxis, &OBB::_yAxis); }
int lua_mg_3d_get_OBB_zAxis(lua_State* L) { return getVector(L, mgtext::lua_mg_3d_get_OBB_zAxis, &OBB::_zAxis); }
int lua_mg_3d_set_OBB_zAxis(lua_State* L) { return setVector(L, mgtext::lua_mg_3d_set_OBB_zAxis, &OBB::_zAxis); }
int lua_mg_3d_get_OBB_extents(lua_State* L) { return getVector(L, mgtext::lua_mg_3d_get_OBB_extents, &OBB::_extents); }
int lua_mg_3d_set_OBB_extents(lua_State* L) { return setVector(L, mgtext::lua_mg_3d_set_OBB_extents, &OBB::_extents); }

int lua_mg_3d_OBB_register(lua_State* L) {
    // Same registration as mg.AABB, recording kOBB under OBB's type index and under "OBB".
    return registerValueClass<OBB>(L, "OBB", kOBB, lua_mg_3d_OBB_collect, lua_mg_3d_OBB_variables,
                                   lua_mg_3d_OBB_manual_register);
}

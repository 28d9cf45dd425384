// The Lua classes "mg.AABB", "mg.OBB" and "mg.Ray": values that scripts own,
// with their vectors as variables (read as copies) and their operations.
// Arrays of points cross only as tables: a "mg.Vec3" argument can be nothing
// but nil, and no engine call is made for a missing box or array.
#include <tolua++.h>

#include <algorithm>
#include <new>
#include <typeindex>
#include <vector>

#include "engine/3d/AABB.h"
#include "engine/3d/OBB.h"
#include "engine/3d/Ray.h"
#include "scripting/auto/lua_geometry_auto.h"
#include "scripting/conversions/LuaBasicConversions.h"
#include "scripting/support/BindingSupport.h"

using mg::AABB;
using mg::Mat4;
using mg::OBB;
using mg::Ray;
using mg::Vec3;

namespace {

// Lua type names, used both to check self and to push new objects.
const char* const kAABB = "mg.AABB";
const char* const kOBB = "mg.OBB";
const char* const kRay = "mg.Ray";

int argumentCount(lua_State* L) { return lua_gettop(L) - 1; }

// An ordinary function's object, after the type, object and count checks.
template <class T>
T* selfWithCount(lua_State* L, const char* luaType, const char* fn, const char* label, int expected) {
    auto* self = static_cast<T*>(mgbind::self(L, luaType, fn));
    const int argc = argumentCount(L);
    if (argc != expected) mgbind::wrongCount(L, mgbind::kInstance, label, argc, expected);
    return self;
}

// One pushed object, so the caller can return this as its result count.
template <class T>
int pushOwned(lua_State* L, T* object, const char* luaType) {
    mgbind::pushPlainNew(L, object, luaType, true);
    return 1;
}

template <class T>
int collect(lua_State* L, const char* luaType) {
    // Deleting a null pointer does nothing.
    delete static_cast<T*>(mgbind::takeOwned(L, luaType));
    return 0;
}

// "new" of a class made from two vectors or by default.
template <class T>
int newFromTwoVectors(lua_State* L, const char* luaType, const char* label) {
    // A two-argument call whose vectors don't both convert falls through to the count error; the
    // second vector is read only when the first converts.
    const int argc = argumentCount(L);
    if (argc == 2) {
        Vec3 first, second;
        if (vec3FromLua(L, 2, &first, label) && vec3FromLua(L, 3, &second, label))
            return pushOwned(L, new T(first, second), luaType);
    }
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 0);
    return pushOwned(L, new T(), luaType);
}

// "set" of a class set from two vectors.
template <class T>
int setFromTwoVectors(lua_State* L, const char* luaType, const char* fn, const char* label) {
    T* self = selfWithCount<T>(L, luaType, fn, label, 2);
    Vec3 first, second;
    // The first vector is converted before the second is tried, so both conversions run and report
    // before set is called, and set runs only if both succeed.
    const bool ok = vec3FromLua(L, 2, &first, label);
    if (vec3FromLua(L, 3, &second, label) && ok) self->set(first, second);
    return 0;
}

template <class T>
int transform(lua_State* L, const char* luaType, const char* fn, const char* label) {
    T* self = selfWithCount<T>(L, luaType, fn, label, 1);
    Mat4 mat;
    if (mat4FromLua(L, 2, &mat, label)) self->transform(mat);
    return 0;
}

template <class T>
int containPoint(lua_State* L, const char* luaType, const char* fn, const char* label) {
    T* self = selfWithCount<T>(L, luaType, fn, label, 1);
    Vec3 point;
    // On a failed conversion nothing is pushed, so the script gets no result.
    if (!vec3FromLua(L, 2, &point, label)) return 0;
    tolua_pushboolean(L, self->containPoint(point));
    return 1;
}

// intersects of an oriented box and of a ray: another oriented box.
template <class T>
int intersects(lua_State* L, const char* luaType, const char* fn, const char* label) {
    auto* self = static_cast<T*>(mgbind::handSelf(L, luaType, fn));
    const int argc = argumentCount(L);
    if (argc != 1) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 1);
    OBB* other = nullptr;
    // A nil or non-OBB argument yields no result rather than an intersection test.
    if (!luaval_to_object<OBB>(L, 2, kOBB, &other) || !other) return 0;
    tolua_pushboolean(L, self->intersects(*other));
    return 1;
}

// The vector variables: a getter pushes a copy; a setter takes one table.
template <class T>
int getVector(lua_State* L, const char* luaType, const char* fn, Vec3 T::*member) {
    // The vector is pushed as a copy, so changing that copy leaves the member as it was.
    vec3ToLua(L, static_cast<T*>(mgbind::handSelf(L, luaType, fn))->*member);
    return 1;
}

template <class T>
int setVector(lua_State* L, const char* luaType, const char* fn, Vec3 T::*member) {
    auto* self = static_cast<T*>(mgbind::handSelf(L, luaType, fn));
    // A wrong argument count is ignored silently; a non-table raises through ferror; a table is
    // converted straight into the member.
    if (argumentCount(L) != 1) return 0;
    tolua_Error error;
    if (!tolua_istable(L, 2, 0, &error)) return mgbind::ferror(L, fn, &error);
    vec3FromLua(L, 2, &(self->*member), "");
    return 0;
}

// Makes a getter and setter for one member. For example, (AABB, min) gives lua_mg_3d_get_AABB_min
// and lua_mg_3d_set_AABB_min, which work on AABB::_min under "mg.AABB".
#define MG_VECTOR_VARIABLE(Class, name)                                                                 \
    int lua_mg_3d_get_##Class##_##name(lua_State* L) {                                                  \
        return getVector<Class>(L, "mg." #Class, "lua_mg_3d_get_" #Class "_" #name, &Class::_##name);  \
    }                                                                                                   \
    int lua_mg_3d_set_##Class##_##name(lua_State* L) {                                                  \
        return setVector<Class>(L, "mg." #Class, "lua_mg_3d_set_" #Class "_" #name, &Class::_##name);  \
    }

MG_VECTOR_VARIABLE(AABB, min)
MG_VECTOR_VARIABLE(AABB, max)
MG_VECTOR_VARIABLE(OBB, center)
MG_VECTOR_VARIABLE(OBB, xAxis)
MG_VECTOR_VARIABLE(OBB, yAxis)
MG_VECTOR_VARIABLE(OBB, zAxis)
MG_VECTOR_VARIABLE(OBB, extents)
MG_VECTOR_VARIABLE(Ray, origin)
MG_VECTOR_VARIABLE(Ray, direction)
#undef MG_VECTOR_VARIABLE

struct Variable {
    // One row of a class's variable table: the Lua name with its getter and setter.
    const char* name;
    lua_CFunction get;
    lua_CFunction set;
};

// The class with its collector and variables, then its functions.
template <class T, size_t N>
int registerValueClass(lua_State* L, const char* name, const char* luaType, lua_CFunction collector,
                       const Variable (&variables)[N], void (*functions)(lua_State*)) {
    // The usertype is declared before the class, and the variables go inside the class module. The
    // hand-written functions are added after the module closes. Finally both maps record the Lua
    // type, keyed by C++ type and by class name.
    tolua_usertype(L, luaType);
    tolua_cclass(L, name, luaType, "", collector);
    tolua_beginmodule(L, name);
    for (const Variable& variable : variables) tolua_variable(L, variable.name, variable.get, variable.set);
    tolua_endmodule(L);
    functions(L);
    luaTypeNameByTypeId[std::type_index(typeid(T))] = luaType;
    luaTypeNameByClassName[name] = luaType;
    return 1;
}

int lua_mg_3d_AABB_collect(lua_State* L) { return collect<AABB>(L, kAABB); }
int lua_mg_3d_OBB_collect(lua_State* L) { return collect<OBB>(L, kOBB); }
int lua_mg_3d_Ray_collect(lua_State* L) { return collect<Ray>(L, kRay); }

}  // namespace

// ---- mg.AABB ----

int lua_mg_3d_AABB_constructor(lua_State* L) { return newFromTwoVectors<AABB>(L, kAABB, "mg.AABB:AABB"); }

int lua_mg_3d_AABB_reset(lua_State* L) {
    selfWithCount<AABB>(L, kAABB, "lua_mg_3d_AABB_reset", "mg.AABB:reset", 0)->reset();
    // Only self is left on the stack, so reset returns the box for chaining.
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
    // The argument is read, but no result is pushed and the box isn't asked for anything.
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
    // The count is read even when the points fail. At most one vector is passed, so a count of 8
    // becomes 1 and a count of 0 or less becomes 0.
    if (ssizeFromLua(L, 3, &count, "mg.AABB:updateMinMax") && ok && points) self->updateMinMax(points, count > 0 ? 1 : 0);
    return 0;
}

int lua_mg_3d_AABB_containPoint(lua_State* L) {
    return containPoint<AABB>(L, kAABB, "lua_mg_3d_AABB_containPoint", "mg.AABB:containPoint");
}

// ---- mg.OBB ----

int lua_mg_3d_OBB_constructor(lua_State* L) {
    const int argc = argumentCount(L);
    // An AABB argument converts the box. Two arguments mean points plus a count, cut to at most
    // one point. Any failed conversion falls through to the count error, which reports 2 as
    // expected.
    if (argc == 1) {
        AABB* box = nullptr;
        if (luaval_to_object<AABB>(L, 2, kAABB, &box) && box) return pushOwned(L, new OBB(*box), kOBB);
    } else if (argc == 2) {
        Vec3* points = nullptr;
        int count = 0;
        if (luaval_to_object<Vec3>(L, 2, "mg.Vec3", &points) && points && int32FromLua(L, 3, &count, "mg.OBB:OBB"))
            return pushOwned(L, new OBB(points, count > 0 ? 1 : 0), kOBB);
    }
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, "mg.OBB:OBB", argc, 2);
    return pushOwned(L, new OBB(), kOBB);
}

int lua_mg_3d_OBB_reset(lua_State* L) {
    selfWithCount<OBB>(L, kOBB, "lua_mg_3d_OBB_reset", "mg.OBB:reset", 0)->reset();
    lua_settop(L, 1);
    return 1;
}

int lua_mg_3d_OBB_set(lua_State* L) {
    auto* self = selfWithCount<OBB>(L, kOBB, "lua_mg_3d_OBB_set", "mg.OBB:set", 5);
    Vec3 v[5];
    bool ok = true;
    // All five vectors are converted, each reporting its own error, and set runs only when every
    // one succeeds.
    for (int i = 0; i < 5; ++i) ok = vec3FromLua(L, i + 2, &v[i], "mg.OBB:set") && ok;
    if (ok) self->set(v[0], v[1], v[2], v[3], v[4]);
    return 0;
}

int lua_mg_3d_OBB_transform(lua_State* L) {
    return transform<OBB>(L, kOBB, "lua_mg_3d_OBB_transform", "mg.OBB:transform");
}

int lua_mg_3d_OBB_containPoint(lua_State* L) {
    return containPoint<OBB>(L, kOBB, "lua_mg_3d_OBB_containPoint", "mg.OBB:containPoint");
}

int lua_mg_3d_OBB_intersects(lua_State* L) {
    return intersects<OBB>(L, kOBB, "lua_mg_3d_OBB_intersects", "mg.OBB:intersects");
}

// The eight corners, then the table's elements past the eighth as read: the
// result holds at least the eight corners, whatever the table's length.
int lua_mg_3d_OBB_getCorners(lua_State* L) {
    const char* const fn = "lua_mg_3d_OBB_getCorners";
    auto* self = selfWithCount<OBB>(L, kOBB, fn, "mg.OBB:getCorners", 1);
    tolua_Error error;
    if (!tolua_istable(L, 2, 0, &error)) return mgbind::ferror(L, fn, &error);
    const size_t n = lua_objlen(L, 2);
    // An empty table raises an error instead of returning eight corners.
    if (n == 0) return luaL_error(L, "Table's len equal 0");
    std::vector<Vec3> points;
    try {
        // At least eight slots, so getCorners has room to write its eight corners; allocation
        // failure becomes a Lua error.
        points.resize(std::max<size_t>(n, 8));
    } catch (const std::bad_alloc&) {
        return luaL_error(L, "Allocate mg::Vec3 array in the lua_mg_3d_OBB_getCorners failed!");
    }
    for (size_t i = 0; i < n; ++i) {
        // Elements are looked up by number with lua_gettable, so an __index metamethod on the
        // table is honoured. Nil elements leave their slot default-made.
        lua_pushnumber(L, static_cast<lua_Number>(i + 1));
        lua_gettable(L, 2);
        if (!lua_isnil(L, -1)) vec3FromLua(L, -1, &points[i], "mg.OBB:getCorners");
        lua_pop(L, 1);
    }
    self->getCorners(points.data());
    // For a table of 10 the result holds 8 corners plus elements 9 and 10 as read; for a table of
    // 3 it holds the 8 corners.
    lua_createtable(L, static_cast<int>(points.size()), 0);
    for (size_t i = 0; i < points.size(); ++i) {
        vec3ToLua(L, points[i]);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

// ---- mg.Ray ----

int lua_mg_3d_Ray_constructor(lua_State* L) { return newFromTwoVectors<Ray>(L, kRay, "mg.Ray:Ray"); }

int lua_mg_3d_Ray_set(lua_State* L) { return setFromTwoVectors<Ray>(L, kRay, "lua_mg_3d_Ray_set", "mg.Ray:set"); }

int lua_mg_3d_Ray_transform(lua_State* L) {
    return transform<Ray>(L, kRay, "lua_mg_3d_Ray_transform", "mg.Ray:transform");
}

int lua_mg_3d_Ray_intersects(lua_State* L) {
    return intersects<Ray>(L, kRay, "lua_mg_3d_Ray_intersects", "mg.Ray:intersects");
}

// ---- registrations ----

int lua_mg_3d_AABB_register(lua_State* L) {
    // Static so the array outlives the call; registerValueClass takes it by reference to learn its
    // size.
    static const Variable variables[] = {{"_min", lua_mg_3d_get_AABB_min, lua_mg_3d_set_AABB_min},
                                         {"_max", lua_mg_3d_get_AABB_max, lua_mg_3d_set_AABB_max}};
    return registerValueClass<AABB>(L, "AABB", kAABB, lua_mg_3d_AABB_collect, variables,
                                    lua_mg_3d_AABB_manual_register);
}

int lua_mg_3d_OBB_register(lua_State* L) {
    static const Variable variables[] = {{"_center", lua_mg_3d_get_OBB_center, lua_mg_3d_set_OBB_center},
                                         {"_xAxis", lua_mg_3d_get_OBB_xAxis, lua_mg_3d_set_OBB_xAxis},
                                         {"_yAxis", lua_mg_3d_get_OBB_yAxis, lua_mg_3d_set_OBB_yAxis},
                                         {"_zAxis", lua_mg_3d_get_OBB_zAxis, lua_mg_3d_set_OBB_zAxis},
                                         {"_extents", lua_mg_3d_get_OBB_extents, lua_mg_3d_set_OBB_extents}};
    return registerValueClass<OBB>(L, "OBB", kOBB, lua_mg_3d_OBB_collect, variables, lua_mg_3d_OBB_manual_register);
}

int lua_mg_3d_Ray_register(lua_State* L) {
    static const Variable variables[] = {{"_origin", lua_mg_3d_get_Ray_origin, lua_mg_3d_set_Ray_origin},
                                         {"_direction", lua_mg_3d_get_Ray_direction, lua_mg_3d_set_Ray_direction}};
    return registerValueClass<Ray>(L, "Ray", kRay, lua_mg_3d_Ray_collect, variables, lua_mg_3d_Ray_manual_register);
}

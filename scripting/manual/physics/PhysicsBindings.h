#pragma once
// What the hand-written functions of the physics classes share: the
// arguments of class functions, point lists and the getPoints of the shapes,
// the world's queries.
#include <tolua++.h>

#include <memory>
#include <vector>

#include "engine/2d/nodes/Scene.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeEdgeBox.h"
#include "engine/physics/PhysicsShapeEdgeChain.h"
#include "engine/physics/PhysicsShapeEdgePolygon.h"
#include "engine/physics/PhysicsShapePolygon.h"
#include "engine/physics/PhysicsWorld.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/support/BindingSupport.h"

namespace physbind {

using mg::PhysicsMaterial;

using mg::Vec2;

const PhysicsMaterial defaultShapeMaterial;

// ---------------------------------------------------------------- shared steps

// Argument 1 must be the class table of luaType.
inline bool classArgument(lua_State* L, const char* luaType, const char* fn) {
    tolua_Error error;
    if (tolua_isusertable(L, 1, luaType, 0, &error)) return true;
    char message[160];
    std::snprintf(message, sizeof message, "#ferror in function '%s'.", fn);
    tolua_error(L, message, &error);
    return false;
}

inline int wrongCountOnClass(lua_State* L, const char* name, int argc, int expected) {
    return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n ", name, argc, expected);
}

inline int wrongCountOnObject(lua_State* L, const char* name, int argc, int expected) {
    return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d \n", name, argc, expected);
}

// A point list read for one call; released on every way out.
struct PointList {
    std::unique_ptr<Vec2[]> points;
    int count = 0;

    // Reads argument index; logs the missing list (a failed read or an empty table).
    bool read(lua_State* L, int index, const char* label, const char* fn) {
        Vec2* array = nullptr;
        const bool ok = vec2ArrayFromLua(L, index, &array, &count, label);
        points.reset(array);
        if (!array) {
            mg::log("lua: ERROR: File %s: Line: %d, Function: %s", "scripting/manual/mg/lua_mg_physics_manual.cpp",
                    __LINE__, fn);
            mg::log("Invalid Native Object");
        }
        return ok;
    }
};

inline bool floatFromLua(lua_State* L, int index, float* out, const char* label) {
    double value = 0;
    if (!numberFromLua(L, index, &value, label)) return false;
    *out = static_cast<float>(value);
    return true;
}

// The creators of a point list with an optional material and a third
// optional argument (an offset or a border): (points[, material[, extra]]).
template <class Result, class Extra, class ReadExtra, class Make>
int createFromPoints(lua_State* L, const char* luaType, const char* fn, const char* name, const char* label,
                     const PhysicsMaterial& defaultMaterial, Extra extra, ReadExtra readExtra, Make make) {
    if (!classArgument(L, luaType, fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc < 1 || argc > 3) return wrongCountOnClass(L, name, argc, 2);
    PointList list;
    bool ok = list.read(L, 2, label, fn);
    PhysicsMaterial material = defaultMaterial;
    if (argc >= 2) {
        material = PhysicsMaterial();
        ok = physicsMaterialFromLua(L, 3, &material, label) && ok;
    }
    if (argc == 3) ok = readExtra(L, 4, &extra, label) && ok;
    if (!ok) return 0;
    Result* created = make(list.points.get(), list.count, material, extra);
    list.points.reset();
    objectToLua(L, luaType, created);
    return 1;
}

inline int createOffsetFromPoints(lua_State* L, const char* luaType, const char* fn, const char* name, const char* label,
                           const PhysicsMaterial& material,
                           mg::Ref* (*make)(const Vec2*, int, const PhysicsMaterial&, const Vec2&)) {
    return createFromPoints<mg::Ref>(L, luaType, fn, name, label, material, Vec2::ZERO, vec2FromLua, make);
}

inline int createBorderedFromPoints(lua_State* L, const char* luaType, const char* fn, const char* name, const char* label,
                             const PhysicsMaterial& material,
                             mg::Ref* (*make)(const Vec2*, int, const PhysicsMaterial&, float)) {
    return createFromPoints<mg::Ref>(L, luaType, fn, name, label, material, 1.0f, floatFromLua, make);
}

// getPoints of a shape class: its points as a point list.
template <class T>
int pushPointsOf(lua_State* L, const char* luaType, const char* fn) {
    auto* shape = static_cast<T*>(mgbind::self(L, luaType, fn));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return wrongCountOnObject(L, "getPoints", argc, 1);
    std::vector<Vec2> points(static_cast<size_t>(shape->getPointsCount()));
    shape->getPoints(points.data());
    vec2ArrayToLua(L, points.data(), static_cast<int>(points.size()));
    return 1;
}

}  // namespace physbind

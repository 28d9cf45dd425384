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
#include "scripting/support/HandCall.h"

namespace physbind {

using mg::PhysicsMaterial;

using mg::Vec2;

const PhysicsMaterial defaultShapeMaterial;

// A point list read for one call; released on every way out.
struct PointList {
    std::unique_ptr<Vec2[]> points;
    int count = 0;

    // Reads argument index; logs the missing list (a failed read or an empty table).
    bool read(const mgbind::HandCall& call, int index) {
        Vec2* array = nullptr;
        const bool ok = vec2ArrayFromLua(call.state(), index, &array, &count, call.label());
        points.reset(array);
        if (!array) {
            mg::log("lua: ERROR: File %s: Line: %d, Function: %s", "scripting/manual/mg/lua_mg_physics_manual.cpp",
                    __LINE__, call.name());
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

// A class function's frame: the class table, then low..high arguments
// ("was expecting <expected>" under the Lua name otherwise).
inline void classCall(const mgbind::HandCall& call, int low, int high, int expected) {
    call.classTable();
    if (call.argc() < low || call.argc() > high) call.wrongCountByLuaName(mgbind::kStaticSingle, expected);
}

// The creators of a point list with an optional material and a third
// optional argument (an offset or a border): (points[, material[, extra]]).
template <class Result, class Extra, class ReadExtra, class Make>
int createFromPoints(lua_State* L, const mgbind::FunctionText& text, const PhysicsMaterial& defaultMaterial,
                     Extra extra, ReadExtra readExtra, Make make) {
    const mgbind::HandCall call(L, text);
    classCall(call, 1, 3, 2);
    const int argc = call.argc();
    PointList list;
    bool ok = list.read(call, 2);
    PhysicsMaterial material = defaultMaterial;
    if (argc >= 2) {
        material = PhysicsMaterial();
        ok = physicsMaterialFromLua(L, 3, &material, call.label()) && ok;
    }
    if (argc == 3) ok = readExtra(L, 4, &extra, call.label()) && ok;
    if (!ok) return call.results(0);
    Result* created = make(list.points.get(), list.count, material, extra);
    list.points.reset();
    objectToLua(L, text.luaType, created);
    return call.results(1);
}

inline int createOffsetFromPoints(lua_State* L, const mgbind::FunctionText& text, const PhysicsMaterial& material,
                                  mg::Ref* (*make)(const Vec2*, int, const PhysicsMaterial&, const Vec2&)) {
    return createFromPoints<mg::Ref>(L, text, material, Vec2::ZERO, vec2FromLua, make);
}

inline int createBorderedFromPoints(lua_State* L, const mgbind::FunctionText& text, const PhysicsMaterial& material,
                                    mg::Ref* (*make)(const Vec2*, int, const PhysicsMaterial&, float)) {
    return createFromPoints<mg::Ref>(L, text, material, 1.0f, floatFromLua, make);
}

// getPoints of a shape class: its points as a point list.
template <class T>
int pushPointsOf(lua_State* L, const mgbind::FunctionText& text) {
    const mgbind::HandCall call(L, text);
    auto shape = call.object<T>();
    if (call.argc() != 0) return call.wrongCountByLuaName(mgbind::kInstance, 1);
    const std::vector<Vec2> points = shape([](T& s) {
        std::vector<Vec2> all(static_cast<size_t>(s.getPointsCount()));
        s.getPoints(all.data());
        return all;
    });
    vec2ArrayToLua(L, points.data(), static_cast<int>(points.size()));
    return call.results(1);
}

}  // namespace physbind

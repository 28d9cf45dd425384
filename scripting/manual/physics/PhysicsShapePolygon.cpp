// Hand-written functions of mg.PhysicsShapePolygon.
#include <tolua++.h>

#include "engine/2d/nodes/Scene.h"
#include "engine/physics/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeEdgeBox.h"
#include "engine/physics/PhysicsShapeEdgeChain.h"
#include "engine/physics/PhysicsShapeEdgePolygon.h"
#include "engine/physics/PhysicsShapePolygon.h"
#include "engine/physics/PhysicsWorld.h"
#include "scripting/auto/lua_physics_auto.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/manual/physics/PhysicsBindings.h"

namespace {

using physbind::PointList;
using physbind::classArgument;
using physbind::createOffsetFromPoints;
using physbind::defaultShapeMaterial;
using physbind::floatFromLua;
using physbind::pushPointsOf;
using physbind::wrongCountOnClass;

using mg::PhysicsMaterial;

using mg::Vec2;

}  // namespace

int lua_mg_physics_PhysicsShapePolygon_getPoints(lua_State* L) {
    return pushPointsOf<mg::PhysicsShapePolygon>(L, "mg.PhysicsShapePolygon",
                                                 "lua_mg_physics_PhysicsShapePolygon_getPoints");
}

int lua_mg_physics_PhysicsShapePolygon_create(lua_State* L) {
    return createOffsetFromPoints(L, "mg.PhysicsShapePolygon", "lua_mg_physics_PhysicsShapePolygon_create", "create",
                                  "mg.PhysicsShapePolygon:create", defaultShapeMaterial,
                                  [](const Vec2* p, int n, const PhysicsMaterial& m, const Vec2& o) -> mg::Ref* {
                                      return mg::PhysicsShapePolygon::create(p, n, m, o);
                                  });
}

int lua_mg_physics_PhysicsShapePolygon_calculateArea(lua_State* L) {
    const char* fn = "lua_mg_physics_PhysicsShapePolygon_calculateArea";
    if (!classArgument(L, "mg.PhysicsShapePolygon", fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return wrongCountOnClass(L, "calculateArea", argc, 2);
    PointList list;
    if (!list.read(L, 2, "mg.PhysicsShapePolygon:calculateArea", fn)) return 0;
    const float area = mg::PhysicsShapePolygon::calculateArea(list.points.get(), list.count);
    tolua_pushnumber(L, area);
    return 1;
}

int lua_mg_physics_PhysicsShapePolygon_calculateMoment(lua_State* L) {
    const char* fn = "lua_mg_physics_PhysicsShapePolygon_calculateMoment";
    const char* label = "mg.PhysicsShapePolygon:calculateMoment";
    if (!classArgument(L, "mg.PhysicsShapePolygon", fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc != 2 && argc != 3) return wrongCountOnClass(L, "calculateMoment", argc, 3);
    float mass = 0;
    bool ok = floatFromLua(L, 2, &mass, label);
    PointList list;
    ok = list.read(L, 3, label, fn) && ok;
    Vec2 offset;
    if (argc == 3) ok = vec2FromLua(L, 4, &offset, label) && ok;
    if (!ok) return 0;
    const float moment = mg::PhysicsShapePolygon::calculateMoment(mass, list.points.get(), list.count, offset);
    tolua_pushnumber(L, moment);
    return 1;
}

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
#include "scripting/auto/lua_physics_auto_texts.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/manual/physics/PhysicsBindings.h"

namespace {

using physbind::PointList;
using physbind::classCall;
using physbind::createOffsetFromPoints;
using physbind::defaultShapeMaterial;
using physbind::floatFromLua;
using physbind::pushPointsOf;

using mg::PhysicsMaterial;

using mg::Vec2;

}  // namespace

// Points come back through the shared pushPointsOf, as they do for the other shapes.
int lua_mg_physics_PhysicsShapePolygon_getPoints(lua_State* L) {
    return pushPointsOf<mg::PhysicsShapePolygon>(L, mgtext::lua_mg_physics_PhysicsShapePolygon_getPoints);
}

// createOffsetFromPoints is the offset counterpart of the edge chain's helper: the lambda gets a
// Vec2 offset in place of a float and forwards it to PhysicsShapePolygon::create.
int lua_mg_physics_PhysicsShapePolygon_create(lua_State* L) {
    return createOffsetFromPoints(L, mgtext::lua_mg_physics_PhysicsShapePolygon_create, defaultShapeMaterial,
                                  [](const Vec2* p, int n, const PhysicsMaterial& m, const Vec2& o) -> mg::Ref* {
                                      return mg::PhysicsShapePolygon::create(p, n, m, o);
                                  });
}

int lua_mg_physics_PhysicsShapePolygon_calculateArea(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_physics_PhysicsShapePolygon_calculateArea);
    classCall(call, 1, 1, 2);
    PointList list;
    // Argument 2 holds the points; a list that fails to read yields no result instead of an area.
    if (!list.read(call, 2)) return call.results(0);
    const float area = mg::PhysicsShapePolygon::calculateArea(list.points.get(), list.count);
    tolua_pushnumber(L, area);
    return call.results(1);
}

int lua_mg_physics_PhysicsShapePolygon_calculateMoment(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_physics_PhysicsShapePolygon_calculateMoment);
    classCall(call, 2, 3, 3);
    float mass = 0;
    // Mass is read from argument 2 and the points from argument 3. Each later read comes before &&
    // ok, so every argument is still read after an earlier one fails.
    bool ok = floatFromLua(L, 2, &mass, call.label());
    PointList list;
    ok = list.read(call, 3) && ok;
    Vec2 offset;
    // The offset is optional: calculateMoment(1, pts) has argc 2 and keeps offset at Vec2's
    // default, while calculateMoment(1, pts, off) has argc 3 and reads argument 4.
    if (call.argc() == 3) ok = vec2FromLua(L, 4, &offset, call.label()) && ok;
    if (!ok) return call.results(0);
    // At this point mass holds the script's value; its starting 0 matters only on the failure
    // path, which has already returned.
    const float moment = mg::PhysicsShapePolygon::calculateMoment(mass, list.points.get(), list.count, offset);
    tolua_pushnumber(L, moment);
    return call.results(1);
}

// Hand-written functions of mg.PhysicsShape.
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
#include "scripting/manual/physics/PhysicsBindings.h"

namespace {

using physbind::PointList;
using physbind::classCall;

using mg::Vec2;

}  // namespace

// ---------------------------------------------------------------- the shapes

int lua_mg_physics_PhysicsShape_recenterPoints(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_physics_PhysicsShape_recenterPoints);
    classCall(call, 1, 2, 2);
    PointList list;
    // The point list is read from argument 2 into a buffer that list owns, and ok collects whether
    // every read succeeded.
    bool ok = list.read(call, 2);
    Vec2 center;
    // A center is read only when there is a second argument; otherwise center keeps Vec2's
    // default. The read comes before && ok, so it still runs when the list failed.
    if (call.argc() == 2) ok = vec2FromLua(L, 3, &center, call.label()) && ok;
    if (!ok) return call.results(0);
    // The points are recentred inside list's own buffer, and that same buffer is then pushed back
    // to Lua as a single array result.
    mg::PhysicsShape::recenterPoints(list.points.get(), list.count, center);
    vec2ArrayToLua(L, list.points.get(), list.count);
    return call.results(1);
}

int lua_mg_physics_PhysicsShape_getPolyonCenter(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_physics_PhysicsShape_getPolyonCenter);
    classCall(call, 1, 1, 2);
    PointList list;
    // A list that cannot be read ends the call with no results.
    if (!list.read(call, 2)) return call.results(0);
    vec2ToLua(L, mg::PhysicsShape::getPolyonCenter(list.points.get(), list.count));
    return call.results(1);
}

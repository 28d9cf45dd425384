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
#include "scripting/manual/physics/PhysicsBindings.h"

namespace {

using physbind::PointList;
using physbind::classArgument;
using physbind::wrongCountOnClass;

using mg::Vec2;

}  // namespace

// ---------------------------------------------------------------- the shapes

int lua_mg_physics_PhysicsShape_recenterPoints(lua_State* L) {
    const char* fn = "lua_mg_physics_PhysicsShape_recenterPoints";
    const char* label = "mg.PhysicsShape:recenterPoints";
    if (!classArgument(L, "mg.PhysicsShape", fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc != 1 && argc != 2) return wrongCountOnClass(L, "recenterPoints", argc, 2);
    PointList list;
    bool ok = list.read(L, 2, label, fn);
    Vec2 center;
    if (argc == 2) ok = vec2FromLua(L, 3, &center, label) && ok;
    if (!ok) return 0;
    mg::PhysicsShape::recenterPoints(list.points.get(), list.count, center);
    vec2ArrayToLua(L, list.points.get(), list.count);
    return 1;
}

int lua_mg_physics_PhysicsShape_getPolyonCenter(lua_State* L) {
    const char* fn = "lua_mg_physics_PhysicsShape_getPolyonCenter";
    if (!classArgument(L, "mg.PhysicsShape", fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return wrongCountOnClass(L, "getPolyonCenter", argc, 2);
    PointList list;
    if (!list.read(L, 2, "mg.PhysicsShape:getPolyonCenter", fn)) return 0;
    vec2ToLua(L, mg::PhysicsShape::getPolyonCenter(list.points.get(), list.count));
    return 1;
}

// Hand-written functions of mg.PhysicsShapeEdgeBox.
#include <tolua++.h>

#include "engine/physics/PhysicsShapeEdgeBox.h"
#include "scripting/auto/lua_physics_auto.h"
#include "scripting/auto/lua_physics_auto_texts.h"
#include "scripting/manual/physics/PhysicsBindings.h"

namespace {

using physbind::pushPointsOf;

}  // namespace

// This is the same shared path as the other shapes' getPoints: pushPointsOf, instantiated for
// PhysicsShapeEdgeBox, does the checks and pushes the points.
int lua_mg_physics_PhysicsShapeEdgeBox_getPoints(lua_State* L) {
    return pushPointsOf<mg::PhysicsShapeEdgeBox>(L, mgtext::lua_mg_physics_PhysicsShapeEdgeBox_getPoints);
}

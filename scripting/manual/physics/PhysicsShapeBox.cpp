// Hand-written functions of mg.PhysicsShapeBox.
#include <tolua++.h>

#include "engine/physics/PhysicsShapeBox.h"
#include "scripting/auto/lua_physics_auto.h"
#include "scripting/auto/lua_physics_auto_texts.h"
#include "scripting/manual/physics/PhysicsBindings.h"

namespace {

using physbind::pushPointsOf;

}  // namespace

// pushPointsOf, templated on the shape class it reads, does both the argument checks and the
// pushing of the box's points.
int lua_mg_physics_PhysicsShapeBox_getPoints(lua_State* L) {
    return pushPointsOf<mg::PhysicsShapeBox>(L, mgtext::lua_mg_physics_PhysicsShapeBox_getPoints);
}

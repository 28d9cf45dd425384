// Hand-written functions of mg.PhysicsShapeEdgeChain.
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

using physbind::createBorderedFromPoints;
using physbind::defaultShapeMaterial;
using physbind::pushPointsOf;

using mg::PhysicsMaterial;

using mg::Vec2;

}  // namespace

// pushPointsOf handles the checks and the result for the chain, as it does for the box shapes.
int lua_mg_physics_PhysicsShapeEdgeChain_getPoints(lua_State* L) {
    return pushPointsOf<mg::PhysicsShapeEdgeChain>(L, mgtext::lua_mg_physics_PhysicsShapeEdgeChain_getPoints);
}

// createOffsetFromPoints-style sharing applies here too: createBorderedFromPoints, given
// defaultShapeMaterial, reads the script's arguments and calls the lambda with the points, their
// count, a material and a float. The lambda only adapts PhysicsShapeEdgeChain::create to the
// helper, and its mg::Ref* result type keeps the helper free of any one shape class.
int lua_mg_physics_PhysicsShapeEdgeChain_create(lua_State* L) {
    return createBorderedFromPoints(L, mgtext::lua_mg_physics_PhysicsShapeEdgeChain_create, defaultShapeMaterial,
                                    [](const Vec2* p, int n, const PhysicsMaterial& m, float b) -> mg::Ref* {
                                        return mg::PhysicsShapeEdgeChain::create(p, n, m, b);
                                    });
}

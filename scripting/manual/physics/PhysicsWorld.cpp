// Hand-written functions of mg.PhysicsWorld.
#include <tolua++.h>

#include "engine/2d/nodes/Scene.h"
#include "engine/base/RefHold.h"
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
#include "scripting/auto/lua_physics_auto.h"
#include "scripting/auto/lua_physics_auto_texts.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/physics/PhysicsBindings.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;

using mg::Vec2;

}  // namespace

// ---------------------------------------------------------------- mg.PhysicsWorld

int lua_mg_physics_PhysicsWorld_getScene(lua_State* L) {
    const HandCall call(L, mgtext::lua_mg_physics_PhysicsWorld_getScene);
    // The world is fetched before the count check, and the returned wrapper is later called with a
    // lambda to reach the world itself.
    auto world = call.object<mg::PhysicsWorld>();
    if (call.argc() != 0) return call.wrongCountByLuaName(mgbind::kInstance, 0);
    // getScene returns a reference, so its address is what gets pushed, typed as mg.Scene.
    objectToLua(L, "mg.Scene", world([](mg::PhysicsWorld& w) { return &w.getScene(); }));
    return call.results(1);
}

namespace {

// Calls a query's Lua handler on the engine's own state with the world and
// a second argument; the answer is whether to go on.
template <class PushArgument>
bool callQueryHandler(int handler, mg::PhysicsWorld& world, PushArgument pushArgument) {
    mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
    return stack->callHandlerWith(handler, [&](lua_State* L) {
        objectToLua(L, "mg.PhysicsWorld", &world);
        pushArgument(L);
        // Two values were pushed, the world and the query's own value, so the handler is called
        // with 2 arguments.
        return 2;
    }) != 0;
}

// The frame of the three queries: the handler lives for the call, the
// geometry is read by read, and the world is the result.
template <class Read, class Query>
int runQuery(const HandCall& call, int count, Read read, Query query) {
    lua_State* L = call.state();
    auto world = call.object<mg::PhysicsWorld>();
    // count is the number of arguments after the world: 3 for rayCast (handler, start, end), and 2
    // for queryRect and queryPoint.
    if (call.argc() != count) return call.wrongCountByLuaName(mgbind::kInstance, count + 1);
    // Argument 2 is the Lua handler, so the geometry arguments begin at index 3.
    ScopedHandler handler(L, 2);
    // The read fills variables captured by the caller's lambdas; if it fails, nothing is queried
    // and no result is returned.
    if (!read(call.label())) return call.results(0);
    mg::PhysicsWorld* now = world.takeNow();
    mg::RefHold hold(&now->getScene());  // the handler may let the scene, and its world, go
    // The query calls the handler back through the world, using the geometry that read filled in
    // just above.
    query(*now, handler.handler());
    // The result is the world taken from the wrapper again, not the earlier now pointer.
    objectToLua(L, "mg.PhysicsWorld", world.takeNow());
    return call.results(1);
}

}  // namespace

// start and end live in this frame so that, within runQuery, the read lambda can fill them and the
// query lambda can use them by reference.
int lua_mg_physics_PhysicsWorld_rayCast(lua_State* L) {
    Vec2 start, end;
    return runQuery(
        HandCall(L, mgtext::lua_mg_physics_PhysicsWorld_rayCast), 3,
        [&](const char* label) {
            const bool ok = vec2FromLua(L, 3, &start, label);
            // end is read even when start failed, because the second read comes before && ok.
            return vec2FromLua(L, 4, &end, label) && ok;
        },
        [&](mg::PhysicsWorld& world, int handler) {
            world.rayCast(
                [handler](mg::PhysicsWorld& w, const mg::PhysicsRayCastInfo& info, void*) {
                    return callQueryHandler(handler, w, [&](lua_State* S) { physicsRayCastInfoToLua(S, info); });
                },
                start, end, nullptr);
        });
}

namespace {

// A handler of queryRect and queryPoint: the shape found.
std::function<bool(mg::PhysicsWorld&, mg::PhysicsShape&, void*)> shapeHandler(int handler) {
    // Each shape found is pushed typed as the base mg.PhysicsShape and handed to the handler along
    // with the world.
    return [handler](mg::PhysicsWorld& world, mg::PhysicsShape& shape, void*) {
        return callQueryHandler(handler, world, [&](lua_State* S) { objectToLua(S, "mg.PhysicsShape", &shape); });
    };
}

}  // namespace

int lua_mg_physics_PhysicsWorld_queryRect(lua_State* L) {
    // The read lambda fills rect from argument 3 before queryRect runs.
    mg::Rect rect;
    return runQuery(
        HandCall(L, mgtext::lua_mg_physics_PhysicsWorld_queryRect), 2,
        [&](const char* label) { return rectFromLua(L, 3, &rect, label); },
        [&](mg::PhysicsWorld& world, int handler) { world.queryRect(shapeHandler(handler), rect, nullptr); });
}

int lua_mg_physics_PhysicsWorld_queryPoint(lua_State* L) {
    // point is read from argument 3 before queryPoint runs.
    Vec2 point;
    return runQuery(
        HandCall(L, mgtext::lua_mg_physics_PhysicsWorld_queryPoint), 2,
        [&](const char* label) { return vec2FromLua(L, 3, &point, label); },
        [&](mg::PhysicsWorld& world, int handler) { world.queryPoint(shapeHandler(handler), point, nullptr); });
}

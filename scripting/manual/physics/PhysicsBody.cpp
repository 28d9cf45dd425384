// Hand-written functions of mg.PhysicsBody.
#include <tolua++.h>

#include <algorithm>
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
#include "scripting/auto/lua_physics_auto.h"
#include "scripting/auto/lua_physics_auto_texts.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/manual/physics/PhysicsBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using physbind::createBorderedFromPoints;
using physbind::createOffsetFromPoints;

using mg::PhysicsMaterial;

using mg::Vec2;

const PhysicsMaterial defaultBodyMaterial(0.1f, 0.5f, 0.5f);

}  // namespace

// ---------------------------------------------------------------- mg.PhysicsBody

namespace {

// Whether the body (argument 1, taken again) still lists the joint: a joint
// leaves its bodies' lists only when it is deleted.
bool stillListed(const mgbind::HandCall& call, mg::PhysicsJoint* joint) {
    auto* body = call.objectAgain<mg::PhysicsBody>(1);
    if (!body) return false;
    const std::vector<mg::PhysicsJoint*>& joints = body->getJoints();
    return std::find(joints.begin(), joints.end(), joint) != joints.end();
}

}  // namespace

// The body's joints. Nothing can hold a joint, and a finalizer run by a push
// may delete some: each is pushed only while the body still lists it, and a
// value made for one that went during its own push is cut loose.
int lua_mg_physics_PhysicsBody_getJoints(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_physics_PhysicsBody_getJoints);
    auto body = call.object<mg::PhysicsBody>();
    if (call.argc() != 0) return call.wrongCountByLuaName(mgbind::kInstance, 0);
    const std::vector<mg::PhysicsJoint*> joints = body([](mg::PhysicsBody& b) { return b.getJoints(); });
    lua_newtable(L);
    int index = 1;
    for (mg::PhysicsJoint* joint : joints) {
        if (!joint || !stillListed(call, joint)) continue;
        objectToLua(L, "mg.PhysicsJoint", joint);
        if (stillListed(call, joint)) {
            lua_rawseti(L, -2, index++);
        } else {
            lua_pop(L, 1);
            toluafix_remove_plain_object(L, joint, "mg.PhysicsJoint");
        }
    }
    return call.results(1);
}

int lua_mg_physics_PhysicsBody_createPolygon(lua_State* L) {
    return createOffsetFromPoints(L, mgtext::lua_mg_physics_PhysicsBody_createPolygon, defaultBodyMaterial,
                                  [](const Vec2* p, int n, const PhysicsMaterial& m, const Vec2& o) -> mg::Ref* {
                                      return mg::PhysicsBody::createPolygon(p, n, m, o);
                                  });
}

int lua_mg_physics_PhysicsBody_createEdgeChain(lua_State* L) {
    return createBorderedFromPoints(L, mgtext::lua_mg_physics_PhysicsBody_createEdgeChain, defaultBodyMaterial,
                                    [](const Vec2* p, int n, const PhysicsMaterial& m, float b) -> mg::Ref* {
                                        return mg::PhysicsBody::createEdgeChain(p, n, m, b);
                                    });
}

int lua_mg_physics_PhysicsBody_createEdgePolygon(lua_State* L) {
    return createBorderedFromPoints(L, mgtext::lua_mg_physics_PhysicsBody_createEdgePolygon, defaultBodyMaterial,
                                    [](const Vec2* p, int n, const PhysicsMaterial& m, float b) -> mg::Ref* {
                                        return mg::PhysicsBody::createEdgePolygon(p, n, m, b);
                                    });
}

// Hand-written functions of mg.Scene.
#include "engine/2d/nodes/Scene.h"

#include <tolua++.h>

#include "engine/physics/PhysicsWorld.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/support/HandCall.h"

using mgbind::HandCall;

int lua_mg_Scene_getPhysicsWorld(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Scene_getPhysicsWorld);
    auto scene = call.object<mg::Scene>();
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    // The world is fetched inside the scene callback only after the count check has passed. It is
    // pushed under the Lua type mg.PhysicsWorld as the single result.
    objectToLua(L, "mg.PhysicsWorld", scene([](mg::Scene& s) { return s.getPhysicsWorld(); }));
    return call.results(1);
}

int lua_mg_Scene_createWithPhysics(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Scene_createWithPhysics);
    call.classTable();
    // This is the static form, so the count is reported with kStaticSingle instead of kInstance.
    // No argument besides the class is accepted.
    if (call.argc() != 0) return call.wrongCount(mgbind::kStaticSingle, 0);
    objectToLua(L, "mg.Scene", mg::Scene::createWithPhysics());
    return call.results(1);
}

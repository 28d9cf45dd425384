// Hand-written functions of mg.Scene.
#include <tolua++.h>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/manual/mg/NodeBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using nodebind::count;

using Binding = mgbind::FunctionText;

}  // namespace

int lua_mg_Scene_getPhysicsWorld(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Scene_getPhysicsWorld;
    auto* scene = static_cast<mg::Scene*>(mgbind::self(L, "mg.Scene", b.name));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return count(L, b, argc, 0);
    objectToLua(L, "mg.PhysicsWorld", scene->getPhysicsWorld());
    return 1;
}

int lua_mg_Scene_createWithPhysics(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Scene_createWithPhysics;
    mgbind::checkClass(L, "mg.Scene", b.name);
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kStaticSingle, b.label, argc, 0);
    objectToLua(L, "mg.Scene", mg::Scene::createWithPhysics());
    return 1;
}

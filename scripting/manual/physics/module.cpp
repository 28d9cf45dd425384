// The physics module's hand-written registration: the classes' manual rows,
// the world's debug-draw fields and the global PHYSICS_INFINITY.
#include <tolua++.h>

#include <utility>

#include "engine/2d/nodes/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "scripting/auto/lua_physics_auto.h"
#include "scripting/manual/lua_module_register.h"

// ---------------------------------------------------------------- registration

int lua_mg_physics_register_manual(lua_State* L) {
    // A null state registers nothing.
    if (!L) return 0;
    // The world's manual registration runs before its class table is looked up below.
    lua_mg_physics_PhysicsBody_manual_register(L);
    lua_mg_physics_PhysicsShape_manual_register(L);
    lua_mg_physics_PhysicsShapeBox_manual_register(L);
    lua_mg_physics_PhysicsShapeEdgeBox_manual_register(L);
    lua_mg_physics_PhysicsShapePolygon_manual_register(L);
    lua_mg_physics_PhysicsShapeEdgePolygon_manual_register(L);
    lua_mg_physics_PhysicsShapeEdgeChain_manual_register(L);
    lua_mg_physics_PhysicsWorld_manual_register(L);
    lua_pushstring(L, "mg.PhysicsWorld");
    // tolua keeps each class's table in the registry under its type name, so this fetches the
    // table for mg.PhysicsWorld, or nil.
    lua_rawget(L, LUA_REGISTRYINDEX);
    // Without a table the debug-draw fields are skipped, but the pushed value is still popped
    // below so the stack stays balanced.
    if (lua_istable(L, -1)) {
        const std::pair<const char*, int> fields[] = {
            {"DEBUGDRAW_NONE", mg::PhysicsWorld::DEBUGDRAW_NONE},
            {"DEBUGDRAW_SHAPE", mg::PhysicsWorld::DEBUGDRAW_SHAPE},
            {"DEBUGDRAW_JOINT", mg::PhysicsWorld::DEBUGDRAW_JOINT},
            {"DEBUGDRAW_CONTACT", mg::PhysicsWorld::DEBUGDRAW_CONTACT},
            {"DEBUGDRAW_ALL", mg::PhysicsWorld::DEBUGDRAW_ALL},
        };
        for (const auto& field : fields) {
            lua_pushstring(L, field.first);
            lua_pushnumber(L, field.second);
            // With the table at -3, under the key and the value, rawset stores the field without
            // running metamethods.
            lua_rawset(L, -3);
        }
    }
    lua_pop(L, 1);
    lua_mg_physics_EventListenerPhysicsContact_manual_register(L);
    // A global, not a field of mg.
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    tolua_constant(L, "PHYSICS_INFINITY", mg::PHYSICS_INFINITY);
    lua_pop(L, 1);
    return 0;
}

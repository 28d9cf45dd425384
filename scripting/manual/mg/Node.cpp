// Hand-written functions of mg.Node.
#include <tolua++.h>

#include "engine/2d/nodes/Node.h"
#include "engine/2d/nodes/Scene.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Mat4.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/mg/NodeBindings.h"
#include "scripting/support/BindingSupport.h"

namespace {

using nodebind::count;

using mg::ScriptHandlerMgr;

using Binding = mgbind::FunctionText;

// getPosition's own wrong-count format.
constexpr const char* kGetPositionCount = "%s function in Node has wrong number of arguments: %d, was expecting %d\n";

// The handler functions: "invalid 'self'" and the hand-written count format.
mg::Node* handNode(lua_State* L, const Binding& binding) {
    return static_cast<mg::Node*>(mgbind::handSelf(L, "mg.Node", binding.name));
}

int handCount(lua_State* L, const Binding& binding, int argc, int expected) {
    return mgbind::countError(L, mgbind::kHandCount, binding.label, argc, expected);
}

// The functions in the generated style: "invalid 'cobj'" and its count format.
mg::Node* node(lua_State* L, const Binding& binding) {
    return static_cast<mg::Node*>(mgbind::self(L, "mg.Node", binding.name));
}

int returnSelf(lua_State* L) {
    lua_settop(L, 1);
    return 1;
}

// Reads the one-table form (read) or the two-number form of a pair of values.
template <class T, class Read>
bool readPair(lua_State* L, int argc, const char* label, Read read, T* out) {
    if (argc == 1) return read(L, 2, out, label);
    double a = 0, b = 0;
    if (!numberFromLua(L, 2, &a, label) || !numberFromLua(L, 3, &b, label)) return false;
    *out = T(static_cast<float>(a), static_cast<float>(b));
    return true;
}

}  // namespace

int tolua_mg_Node_registerScriptHandler(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_mg_Node_registerScriptHandler;
    mg::Node* self = handNode(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return handCount(L, b, argc, 1);
    mgbind::checkFunction(L, 2, b.name);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(self, toluafix_store_function(L, 2, 0),
                                                       ScriptHandlerMgr::HandlerType::NodeEvent);
    return 0;
}

int tolua_mg_Node_unregisterScriptHandler(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_mg_Node_unregisterScriptHandler;
    mg::Node* self = handNode(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return handCount(L, b, argc, 0);
    ScriptHandlerMgr::getInstance()->unbindObjectHandler(self, ScriptHandlerMgr::HandlerType::NodeEvent);
    return 0;
}

// The node keeps the handler and releases it when it unschedules the update.
int tolua_Mg_Node_scheduleUpdateWithPriorityLua(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_Mg_Node_scheduleUpdateWithPriorityLua;
    mg::Node* self = handNode(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 2) return handCount(L, b, argc, 2);
    mgbind::checkFunction(L, 2, b.name);
    ScopedHandler handler(L, 2);
    int priority = 0;
    if (!int32FromLua(L, 3, &priority, b.label)) return 0;
    self->scheduleUpdateWithPriorityLua(handler.keep(), priority);
    return 0;
}

int tolua_mg_Node_unscheduleUpdate(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_mg_Node_unscheduleUpdate;
    mg::Node* self = handNode(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return handCount(L, b, argc, 0);
    self->unscheduleUpdate();
    return 0;
}

// The position as two numbers; the optional arguments are tested as numbers
// and play no part.
int tolua_mg_Node_getPosition(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_mg_Node_getPosition;
    mg::Node* self = handNode(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc > 2) return mgbind::countError(L, kGetPositionCount, b.label, argc, 0);
    tolua_Error error;
    if (!tolua_isnumber(L, 2, 1, &error) || !tolua_isnumber(L, 3, 1, &error)) return mgbind::ferror(L, b.name, &error);
    float x = 0, y = 0;
    self->getPosition(&x, &y);
    tolua_pushnumber(L, x);
    tolua_pushnumber(L, y);
    return 2;
}

int lua_mg_Node_setContentSize(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Node_setContentSize;
    mg::Node* self = node(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 1 && argc != 2) return count(L, b, argc, 1);
    mg::Size size;
    if (!readPair(L, argc, b.label, sizeFromLua, &size)) return 0;
    self->setContentSize(size);
    return returnSelf(L);
}

int lua_mg_Node_setAnchorPoint(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Node_setAnchorPoint;
    mg::Node* self = node(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 1 && argc != 2) return count(L, b, argc, 1);
    mg::Vec2 point;
    if (!readPair(L, argc, b.label, vec2FromLua, &point)) return 0;
    self->setAnchorPoint(point);
    return returnSelf(L);
}

// Calls the Lua function with every child that the name selects until it
// answers true; the function is let go when the enumeration ends.
int lua_mg_Node_enumerateChildren(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Node_enumerateChildren;
    mg::Node* self = node(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 2) return count(L, b, argc, 2);
    tolua_Error error;
    if (!tolua_isstring(L, 2, 0, &error)) return mgbind::ferror(L, b.name, &error);
    mgbind::checkFunction(L, 3, b.name);
    const std::string name = tolua_tocppstring(L, 2, "");
    ScopedHandler handler(L, 3);
    const int id = handler.handler();
    self->enumerateChildren(name, [id](mg::Node* child) {
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        stack->pushRefObject(child, "mg.Node");
        return stack->callHandler(id, 1) != 0;
    });
    return returnSelf(L);
}

// A matrix (an array of 16 numbers) or else an affine transform.
int lua_mg_Node_setAdditionalTransform(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Node_setAdditionalTransform;
    mg::Node* self = node(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc == 1) {
        mg::Mat4 matrix;
        if (mat4FromLua(L, 2, &matrix, b.label)) {
            self->setAdditionalTransform(&matrix);
            return returnSelf(L);
        }
        mg::AffineTransform transform;
        if (affineTransformFromLua(L, 2, &transform, b.label)) {
            self->setAdditionalTransform(transform);
            return returnSelf(L);
        }
    }
    return count(L, b, argc, 1);
}

int lua_mg_Node_setRotationQuat(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Node_setRotationQuat;
    mg::Node* self = node(L, b);
    const int argc = lua_gettop(L) - 1;
    mg::Quaternion quat;
    if (argc == 1 && quaternionFromLua(L, 2, &quat, b.label)) {
        self->setRotationQuat(quat);
        return returnSelf(L);
    }
    return count(L, b, argc, 1);
}

// Physics: the node's body (any "mg.PhysicsBody", or nil for none) and the scene's world.
int lua_mg_Node_setPhysicsBody(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Node_setPhysicsBody;
    mg::Node* self = node(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return count(L, b, argc, 1);
    mg::PhysicsBody* body = nullptr;
    if (!luaval_to_object(L, 2, "mg.PhysicsBody", &body)) return mgbind::invalidArguments(L, b.name);
    self->setPhysicsBody(body);
    return returnSelf(L);
}

int lua_mg_Node_removeFromPhysicsWorld(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Node_removeFromPhysicsWorld;
    mg::Node* self = node(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return count(L, b, argc, 0);
    self->removeFromPhysicsWorld();
    return returnSelf(L);
}

int lua_mg_Node_getPhysicsBody(lua_State* L) {
    const Binding& b = mgtext::lua_mg_Node_getPhysicsBody;
    mg::Node* self = node(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return count(L, b, argc, 0);
    objectToLua(L, "mg.PhysicsBody", self->getPhysicsBody());
    return 1;
}

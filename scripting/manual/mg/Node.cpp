// Hand-written functions of mg.Node.
#include "engine/2d/nodes/Node.h"

#include <tolua++.h>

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
#include "scripting/support/HandCall.h"

namespace {

using mg::ScriptHandlerMgr;
using mgbind::HandCall;

// getPosition's own wrong-count format.
constexpr const char* kGetPositionCount = "%s function in Node has wrong number of arguments: %d, was expecting %d\n";

// Reads the one-table form (read) or the two-number form of a pair of values.
template <class T, class Read>
bool readPair(lua_State* L, int argc, const char* label, Read read, T* out) {
    // With one argument, read parses index 2 as a table. Otherwise the numbers at 2 and 3 are
    // narrowed to float, so (3, 4) gives T(3.0f, 4.0f). A failed read of either number returns
    // false and leaves out as it was.
    if (argc == 1) return read(L, 2, out, label);
    double a = 0, b = 0;
    if (!numberFromLua(L, 2, &a, label) || !numberFromLua(L, 3, &b, label)) return false;
    *out = T(static_cast<float>(a), static_cast<float>(b));
    return true;
}

}  // namespace

// Binds the Lua function at index 2 as the node's event handler. Exactly one argument is taken,
// and the function is handed over with keep.
int tolua_mg_Node_registerScriptHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Node_registerScriptHandler);
    auto self = call.self<mg::Node>();
    const int argc = call.argc();
    if (argc != 1) return call.wrongCount(1);
    call.function(2);
    ScopedHandler handler(L, 2);
    ScriptHandlerMgr::getInstance()->bindObjectHandler(self.takeNow(), handler.keep(),
                                                       ScriptHandlerMgr::HandlerType::NodeEvent);
    return call.results(0);
}

// Takes the node's event handler back from the manager; no argument is allowed.
int tolua_mg_Node_unregisterScriptHandler(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Node_unregisterScriptHandler);
    auto self = call.self<mg::Node>();
    const int argc = call.argc();
    if (argc != 0) return call.wrongCount(0);
    ScriptHandlerMgr::getInstance()->unbindObjectHandler(self.takeNow(), ScriptHandlerMgr::HandlerType::NodeEvent);
    return call.results(0);
}

// The node keeps the handler and releases it when it unschedules the update.
int tolua_Mg_Node_scheduleUpdateWithPriorityLua(lua_State* L) {
    HandCall call(L, mgtext::tolua_Mg_Node_scheduleUpdateWithPriorityLua);
    auto self = call.self<mg::Node>();
    const int argc = call.argc();
    if (argc != 2) return call.wrongCount(2);
    call.function(2);
    ScopedHandler handler(L, 2);
    int priority = 0;
    // A priority that is no 32-bit integer ends the call with no results. The handler was not
    // kept, so the scope lets the function go.
    if (!int32FromLua(L, 3, &priority, call.label())) return call.results(0);
    // keep runs inside the node's call, so the function passes to the node only when that call
    // runs.
    self([&](mg::Node& node) { node.scheduleUpdateWithPriorityLua(handler.keep(), priority); });
    return call.results(0);
}

int tolua_mg_Node_unscheduleUpdate(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Node_unscheduleUpdate);
    auto self = call.self<mg::Node>();
    const int argc = call.argc();
    if (argc != 0) return call.wrongCount(0);
    self([](mg::Node& node) { node.unscheduleUpdate(); });
    return call.results(0);
}

// The position as two numbers; the optional arguments are tested as numbers
// and play no part.
int tolua_mg_Node_getPosition(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_Node_getPosition);
    auto self = call.self<mg::Node>();
    const int argc = call.argc();
    // More than two arguments give getPosition's own count format, expecting 0.
    if (argc > 2) return call.wrongCount(kGetPositionCount, 0);
    tolua_Error error;
    // A default of 1 makes both checks accept an absent or nil argument, so only a non-number at
    // index 2 or 3 fails.
    if (!tolua_isnumber(L, 2, 1, &error) || !tolua_isnumber(L, 3, 1, &error)) return call.fail(&error);
    float x = 0, y = 0;
    self([&](mg::Node& node) { node.getPosition(&x, &y); });
    // x comes first, then y: the two results are pushed in that order.
    tolua_pushnumber(L, x);
    tolua_pushnumber(L, y);
    return call.results(2);
}

int lua_mg_Node_setContentSize(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Node_setContentSize);
    auto self = call.object<mg::Node>();
    const int argc = call.argc();
    // Only one or two arguments are taken: a size table, or width and height as two numbers.
    if (argc != 1 && argc != 2) return call.wrongCount(mgbind::kInstance, 1);
    mg::Size size;
    // A failed read leaves the node unchanged and returns no results; on success the call returns
    // the node itself.
    if (!readPair(L, argc, call.label(), sizeFromLua, &size)) return call.results(0);
    self([&](mg::Node& node) { node.setContentSize(size); });
    return call.returnSelf();
}

int lua_mg_Node_setAnchorPoint(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Node_setAnchorPoint);
    auto self = call.object<mg::Node>();
    const int argc = call.argc();
    // As with the content size, this takes one point table, or x and y as two numbers.
    if (argc != 1 && argc != 2) return call.wrongCount(mgbind::kInstance, 1);
    mg::Vec2 point;
    if (!readPair(L, argc, call.label(), vec2FromLua, &point)) return call.results(0);
    self([&](mg::Node& node) { node.setAnchorPoint(point); });
    return call.returnSelf();
}

// Calls the Lua function with every child that the name selects until it
// answers true; the function is let go when the enumeration ends.
int lua_mg_Node_enumerateChildren(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Node_enumerateChildren);
    auto self = call.object<mg::Node>();
    const int argc = call.argc();
    if (argc != 2) return call.wrongCount(mgbind::kInstance, 2);
    tolua_Error error;
    if (!tolua_isstring(L, 2, 0, &error)) return call.fail(&error);
    call.function(3);
    const std::string name = tolua_tocppstring(L, 2, "");
    ScopedHandler handler(L, 3);
    // The callback captures only the id, and the handler is never kept.
    const int id = handler.handler();
    self([&](mg::Node& node) {
        node.enumerateChildren(name, [id](mg::Node* child) {
            mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
            // Each child is pushed as an mg.Node, the function's one argument, and the function's
            // answer becomes the callback's bool.
            return stack->callHandlerWith(id, [&](lua_State*) {
                stack->pushRefObject(child, "mg.Node");
                return 1;
            }) != 0;
        });
    });
    // The node itself is the result, so calls can chain.
    return call.returnSelf();
}

// A matrix (an array of 16 numbers) or else an affine transform.
int lua_mg_Node_setAdditionalTransform(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Node_setAdditionalTransform);
    auto self = call.object<mg::Node>();
    const int argc = call.argc();
    if (argc == 1) {
        mg::Mat4 matrix;
        // The matrix form is tried first; the affine form is tried only when index 2 is no matrix.
        if (mat4FromLua(L, 2, &matrix, call.label())) {
            self([&](mg::Node& node) { node.setAdditionalTransform(&matrix); });
            return call.returnSelf();
        }
        mg::AffineTransform transform;
        if (affineTransformFromLua(L, 2, &transform, call.label())) {
            self([&](mg::Node& node) { node.setAdditionalTransform(transform); });
            return call.returnSelf();
        }
    }
    // Any other count, or a value of neither form, gives the count report expecting 1.
    return call.wrongCount(mgbind::kInstance, 1);
}

int lua_mg_Node_setRotationQuat(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Node_setRotationQuat);
    auto self = call.object<mg::Node>();
    const int argc = call.argc();
    mg::Quaternion quat;
    // A value that is no quaternion is reported as a wrong count, not as a type error.
    if (argc == 1 && quaternionFromLua(L, 2, &quat, call.label())) {
        self([&](mg::Node& node) { node.setRotationQuat(quat); });
        return call.returnSelf();
    }
    return call.wrongCount(mgbind::kInstance, 1);
}

// Physics: the node's body (any "mg.PhysicsBody", or nil for none) and the scene's world.
int lua_mg_Node_setPhysicsBody(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Node_setPhysicsBody);
    auto self = call.object<mg::Node>();
    const int argc = call.argc();
    if (argc != 1) return call.wrongCount(mgbind::kInstance, 1);
    mg::PhysicsBody* body = nullptr;
    // A value that luaval_to_object refuses gives the invalid-arguments report under the
    // function's name.
    if (!luaval_to_object(L, 2, "mg.PhysicsBody", &body)) return mgbind::invalidArguments(L, call.name());
    self([&](mg::Node& node) { node.setPhysicsBody(body); });
    return call.returnSelf();
}

int lua_mg_Node_removeFromPhysicsWorld(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Node_removeFromPhysicsWorld);
    auto self = call.object<mg::Node>();
    const int argc = call.argc();
    // Takes no argument and returns the node itself.
    if (argc != 0) return call.wrongCount(mgbind::kInstance, 0);
    self([](mg::Node& node) { node.removeFromPhysicsWorld(); });
    return call.returnSelf();
}

int lua_mg_Node_getPhysicsBody(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_Node_getPhysicsBody);
    auto self = call.object<mg::Node>();
    const int argc = call.argc();
    if (argc != 0) return call.wrongCount(mgbind::kInstance, 0);
    // The node's body is pushed as an mg.PhysicsBody and is the one result.
    objectToLua(L, "mg.PhysicsBody", self([](mg::Node& node) { return node.getPhysicsBody(); }));
    return call.results(1);
}

// Hand-written functions of the physics classes: the creators and
// calculations that take point lists, the getPoints of the shapes, the
// joints of a body, the world's scene and queries, the contact listener's
// handlers, the world's debug-draw fields and the global PHYSICS_INFINITY.
#include <tolua++.h>

#include <climits>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/base/Log.h"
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
#include "scripting/conversions/LuaBasicConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/support/BindingSupport.h"

namespace {

using mg::PhysicsMaterial;
using mg::Vec2;
using HandlerType = mg::ScriptHandlerMgr::HandlerType;

// The material used when a PhysicsBody creator gets no material argument.
const PhysicsMaterial defaultBodyMaterial(0.1f, 0.5f, 0.5f);
// The default-constructed material used when a shape creator gets no material argument.
const PhysicsMaterial defaultShapeMaterial;

// ---------------------------------------------------------------- shared steps

// Argument 1 must be the class table of luaType.
bool classArgument(lua_State* L, const char* luaType, const char* fn) {
    // Checks that argument 1 is the class table itself, as in a static call like
    // Class:create(...).
    tolua_Error error;
    if (tolua_isusertable(L, 1, luaType, 0, &error)) return true;
    // snprintf cuts off a message that would pass 160 bytes instead of writing past the buffer.
    char message[160];
    std::snprintf(message, sizeof message, "#ferror in function '%s'.", fn);
    tolua_error(L, message, &error);
    return false;
}

// This differs from wrongCountOnObject only in the exact trailing text: it puts the newline before
// a space, while the other puts a space before the newline.
int wrongCountOnClass(lua_State* L, const char* name, int argc, int expected) {
    return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n ", name, argc, expected);
}

int wrongCountOnObject(lua_State* L, const char* name, int argc, int expected) {
    return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d \n", name, argc, expected);
}

// A point list read for one call; released on every way out.
struct PointList {
    // Takes ownership of the array that vec2ArrayFromLua hands back and frees it with delete[]
    // when the list leaves scope.
    std::unique_ptr<Vec2[]> points;
    // Set by vec2ArrayFromLua to the number of points read.
    int count = 0;

    // Reads argument index; logs the missing list (a failed read or an empty table).
    bool read(lua_State* L, int index, const char* label, const char* fn) {
        Vec2* array = nullptr;
        const bool ok = vec2ArrayFromLua(L, index, &array, &count, label);
        // Ownership is taken even when the read fails, so any array that was made is still freed.
        points.reset(array);
        // The log is written only when no array came back. The return value is still whatever
        // vec2ArrayFromLua reported.
        if (!array) {
            mg::log("lua: ERROR: File %s: Line: %d, Function: %s", "scripting/manual/mg/lua_mg_physics_manual.cpp",
                    __LINE__, fn);
            mg::log("Invalid Native Object");
        }
        return ok;
    }
};

// Reads a double through numberFromLua and narrows it to float. On failure, *out is left
// untouched.
bool floatFromLua(lua_State* L, int index, float* out, const char* label) {
    double value = 0;
    if (!numberFromLua(L, index, &value, label)) return false;
    *out = static_cast<float>(value);
    return true;
}

// The creators of a point list with an optional material and a third
// optional argument (an offset or a border): (points[, material[, extra]]).
template <class Result, class Extra, class ReadExtra, class Make>
int createFromPoints(lua_State* L, const char* luaType, const char* fn, const char* name, const char* label,
                     const PhysicsMaterial& defaultMaterial, Extra extra, ReadExtra readExtra, Make make) {
    // Checks run in this order: class table, count, points, material, then extra. Each later read
    // is written as read() && ok, so it always runs and every bad argument gets reported, not just
    // the first.
    if (!classArgument(L, luaType, fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    // Accepts 1 to 3 arguments, although the report names 2 as expected.
    if (argc < 1 || argc > 3) return wrongCountOnClass(L, name, argc, 2);
    PointList list;
    bool ok = list.read(L, 2, label, fn);
    PhysicsMaterial material = defaultMaterial;
    if (argc >= 2) {
        // A given material is read into a default-constructed PhysicsMaterial, not into the class
        // default.
        material = PhysicsMaterial();
        ok = physicsMaterialFromLua(L, 3, &material, label) && ok;
    }
    // When the third argument is missing, extra keeps the value its wrapper passed in.
    if (argc == 3) ok = readExtra(L, 4, &extra, label) && ok;
    if (!ok) return 0;
    Result* created = make(list.points.get(), list.count, material, extra);
    // The point array is freed as soon as make returns and before the result is pushed, so nothing
    // may keep a pointer to it past that call.
    list.points.reset();
    objectToLua(L, luaType, created);
    return 1;
}

int createOffsetFromPoints(lua_State* L, const char* luaType, const char* fn, const char* name, const char* label,
                           const PhysicsMaterial& material,
                           mg::Ref* (*make)(const Vec2*, int, const PhysicsMaterial&, const Vec2&)) {
    // Here the extra value is an offset Vec2 read by vec2FromLua, defaulting to Vec2::ZERO. For
    // example, PhysicsBody:createPolygon(points) uses defaultBodyMaterial with a zero offset.
    return createFromPoints<mg::Ref>(L, luaType, fn, name, label, material, Vec2::ZERO, vec2FromLua, make);
}

int createBorderedFromPoints(lua_State* L, const char* luaType, const char* fn, const char* name, const char* label,
                             const PhysicsMaterial& material,
                             mg::Ref* (*make)(const Vec2*, int, const PhysicsMaterial&, float)) {
    // Here the extra value is a border width read by floatFromLua, defaulting to 1.0f.
    return createFromPoints<mg::Ref>(L, luaType, fn, name, label, material, 1.0f, floatFromLua, make);
}

// getPoints of a shape class: its points as a point list.
template <class T>
int pushPointsOf(lua_State* L, const char* luaType, const char* fn) {
    auto* shape = static_cast<T*>(mgbind::self(L, luaType, fn));
    const int argc = lua_gettop(L) - 1;
    // Takes no arguments, although the report names 1 as expected.
    if (argc != 0) return wrongCountOnObject(L, "getPoints", argc, 1);
    // The buffer is sized by getPointsCount before getPoints fills it, then the points are pushed
    // as a point list.
    std::vector<Vec2> points(static_cast<size_t>(shape->getPointsCount()));
    shape->getPoints(points.data());
    vec2ArrayToLua(L, points.data(), static_cast<int>(points.size()));
    return 1;
}

}  // namespace

// ---------------------------------------------------------------- mg.PhysicsBody

int lua_mg_physics_PhysicsBody_getJoints(lua_State* L) {
    auto* body =
        static_cast<mg::PhysicsBody*>(mgbind::self(L, "mg.PhysicsBody", "lua_mg_physics_PhysicsBody_getJoints"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return wrongCountOnObject(L, "getJoints", argc, 0);
    lua_newtable(L);
    int index = 1;
    for (mg::PhysicsJoint* joint : body->getJoints()) {
        // Null joints are skipped and the index does not advance, so the table stays dense. For
        // example, joints {a, null, b} become {a, b} at indices 1 and 2.
        if (!joint) continue;
        objectToLua(L, "mg.PhysicsJoint", joint);
        lua_rawseti(L, -2, index++);
    }
    return 1;
}

int lua_mg_physics_PhysicsBody_createPolygon(lua_State* L) {
    // The lambda converts the typed PhysicsBody result to mg::Ref* so it matches the shared
    // creator's signature.
    return createOffsetFromPoints(L, "mg.PhysicsBody", "lua_mg_physics_PhysicsBody_createPolygon", "createPolygon",
                                  "mg.PhysicsBody:createPolygon", defaultBodyMaterial,
                                  [](const Vec2* p, int n, const PhysicsMaterial& m, const Vec2& o) -> mg::Ref* {
                                      return mg::PhysicsBody::createPolygon(p, n, m, o);
                                  });
}

int lua_mg_physics_PhysicsBody_createEdgeChain(lua_State* L) {
    return createBorderedFromPoints(L, "mg.PhysicsBody", "lua_mg_physics_PhysicsBody_createEdgeChain",
                                    "createEdgeChain", "mg.PhysicsBody:createEdgeChain", defaultBodyMaterial,
                                    [](const Vec2* p, int n, const PhysicsMaterial& m, float b) -> mg::Ref* {
                                        return mg::PhysicsBody::createEdgeChain(p, n, m, b);
                                    });
}

int lua_mg_physics_PhysicsBody_createEdgePolygon(lua_State* L) {
    return createBorderedFromPoints(L, "mg.PhysicsBody", "lua_mg_physics_PhysicsBody_createEdgePolygon",
                                    "createEdgePolygon", "mg.PhysicsBody:createEdgePolygon", defaultBodyMaterial,
                                    [](const Vec2* p, int n, const PhysicsMaterial& m, float b) -> mg::Ref* {
                                        return mg::PhysicsBody::createEdgePolygon(p, n, m, b);
                                    });
}

// ---------------------------------------------------------------- the shapes

int lua_mg_physics_PhysicsShape_recenterPoints(lua_State* L) {
    const char* fn = "lua_mg_physics_PhysicsShape_recenterPoints";
    const char* label = "mg.PhysicsShape:recenterPoints";
    if (!classArgument(L, "mg.PhysicsShape", fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    // Takes the point list and an optional center. When the center is missing, the Vec2 is left as
    // default-constructed.
    if (argc != 1 && argc != 2) return wrongCountOnClass(L, "recenterPoints", argc, 2);
    PointList list;
    bool ok = list.read(L, 2, label, fn);
    Vec2 center;
    if (argc == 2) ok = vec2FromLua(L, 3, &center, label) && ok;
    if (!ok) return 0;
    // The points are recentered in place inside the owned array, and that same array is then
    // pushed as the result list.
    mg::PhysicsShape::recenterPoints(list.points.get(), list.count, center);
    vec2ArrayToLua(L, list.points.get(), list.count);
    return 1;
}

int lua_mg_physics_PhysicsShape_getPolyonCenter(lua_State* L) {
    const char* fn = "lua_mg_physics_PhysicsShape_getPolyonCenter";
    if (!classArgument(L, "mg.PhysicsShape", fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    // Takes exactly one point list, although the report names 2 as expected.
    if (argc != 1) return wrongCountOnClass(L, "getPolyonCenter", argc, 2);
    PointList list;
    if (!list.read(L, 2, "mg.PhysicsShape:getPolyonCenter", fn)) return 0;
    vec2ToLua(L, mg::PhysicsShape::getPolyonCenter(list.points.get(), list.count));
    return 1;
}

int lua_mg_physics_PhysicsShapeBox_getPoints(lua_State* L) {
    // Each getPoints binding differs only in the shape class and its Lua type name.
    return pushPointsOf<mg::PhysicsShapeBox>(L, "mg.PhysicsShapeBox", "lua_mg_physics_PhysicsShapeBox_getPoints");
}

int lua_mg_physics_PhysicsShapeEdgeBox_getPoints(lua_State* L) {
    return pushPointsOf<mg::PhysicsShapeEdgeBox>(L, "mg.PhysicsShapeEdgeBox",
                                                 "lua_mg_physics_PhysicsShapeEdgeBox_getPoints");
}

int lua_mg_physics_PhysicsShapePolygon_getPoints(lua_State* L) {
    return pushPointsOf<mg::PhysicsShapePolygon>(L, "mg.PhysicsShapePolygon",
                                                 "lua_mg_physics_PhysicsShapePolygon_getPoints");
}

int lua_mg_physics_PhysicsShapeEdgePolygon_getPoints(lua_State* L) {
    return pushPointsOf<mg::PhysicsShapeEdgePolygon>(L, "mg.PhysicsShapeEdgePolygon",
                                                     "lua_mg_physics_PhysicsShapeEdgePolygon_getPoints");
}

int lua_mg_physics_PhysicsShapeEdgeChain_getPoints(lua_State* L) {
    return pushPointsOf<mg::PhysicsShapeEdgeChain>(L, "mg.PhysicsShapeEdgeChain",
                                                   "lua_mg_physics_PhysicsShapeEdgeChain_getPoints");
}

int lua_mg_physics_PhysicsShapePolygon_create(lua_State* L) {
    return createOffsetFromPoints(L, "mg.PhysicsShapePolygon", "lua_mg_physics_PhysicsShapePolygon_create", "create",
                                  "mg.PhysicsShapePolygon:create", defaultShapeMaterial,
                                  [](const Vec2* p, int n, const PhysicsMaterial& m, const Vec2& o) -> mg::Ref* {
                                      // Shape creators share the offset path with the body
                                      // creators but start from defaultShapeMaterial.
                                      return mg::PhysicsShapePolygon::create(p, n, m, o);
                                  });
}

int lua_mg_physics_PhysicsShapeEdgePolygon_create(lua_State* L) {
    return createBorderedFromPoints(L, "mg.PhysicsShapeEdgePolygon", "lua_mg_physics_PhysicsShapeEdgePolygon_create",
                                    "create", "mg.PhysicsShapeEdgePolygon:create", defaultShapeMaterial,
                                    [](const Vec2* p, int n, const PhysicsMaterial& m, float b) -> mg::Ref* {
                                        return mg::PhysicsShapeEdgePolygon::create(p, n, m, b);
                                    });
}

int lua_mg_physics_PhysicsShapeEdgeChain_create(lua_State* L) {
    return createBorderedFromPoints(L, "mg.PhysicsShapeEdgeChain", "lua_mg_physics_PhysicsShapeEdgeChain_create",
                                    "create", "mg.PhysicsShapeEdgeChain:create", defaultShapeMaterial,
                                    [](const Vec2* p, int n, const PhysicsMaterial& m, float b) -> mg::Ref* {
                                        return mg::PhysicsShapeEdgeChain::create(p, n, m, b);
                                    });
}

int lua_mg_physics_PhysicsShapePolygon_calculateArea(lua_State* L) {
    const char* fn = "lua_mg_physics_PhysicsShapePolygon_calculateArea";
    if (!classArgument(L, "mg.PhysicsShapePolygon", fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    // Takes exactly one point list. A failed read returns 0 results, and the area is pushed as a
    // Lua number.
    if (argc != 1) return wrongCountOnClass(L, "calculateArea", argc, 2);
    PointList list;
    if (!list.read(L, 2, "mg.PhysicsShapePolygon:calculateArea", fn)) return 0;
    const float area = mg::PhysicsShapePolygon::calculateArea(list.points.get(), list.count);
    tolua_pushnumber(L, area);
    return 1;
}

int lua_mg_physics_PhysicsShapePolygon_calculateMoment(lua_State* L) {
    const char* fn = "lua_mg_physics_PhysicsShapePolygon_calculateMoment";
    const char* label = "mg.PhysicsShapePolygon:calculateMoment";
    if (!classArgument(L, "mg.PhysicsShapePolygon", fn)) return 0;
    const int argc = lua_gettop(L) - 1;
    // The argument order is mass, points, then an optional offset. All of them are read before any
    // failure ends the call.
    if (argc != 2 && argc != 3) return wrongCountOnClass(L, "calculateMoment", argc, 3);
    float mass = 0;
    bool ok = floatFromLua(L, 2, &mass, label);
    PointList list;
    ok = list.read(L, 3, label, fn) && ok;
    Vec2 offset;
    if (argc == 3) ok = vec2FromLua(L, 4, &offset, label) && ok;
    if (!ok) return 0;
    const float moment = mg::PhysicsShapePolygon::calculateMoment(mass, list.points.get(), list.count, offset);
    tolua_pushnumber(L, moment);
    return 1;
}

// ---------------------------------------------------------------- mg.PhysicsWorld

int lua_mg_physics_PhysicsWorld_getScene(lua_State* L) {
    auto* world =
        static_cast<mg::PhysicsWorld*>(mgbind::self(L, "mg.PhysicsWorld", "lua_mg_physics_PhysicsWorld_getScene"));
    const int argc = lua_gettop(L) - 1;
    if (argc != 0) return wrongCountOnObject(L, "getScene", argc, 0);
    // getScene returns a reference, and its address is pushed as mg.Scene.
    objectToLua(L, "mg.Scene", &world->getScene());
    return 1;
}

namespace {

// Calls a query's Lua handler on the engine's own state with the world and
// a second argument; the answer is whether to go on.
template <class PushArgument>
bool callQueryHandler(int handler, mg::PhysicsWorld& world, PushArgument pushArgument) {
    // The handler runs on the engine's own state, not on the L of the query call. It receives the
    // world first and the query's value second.
    mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
    lua_State* L = stack->getState();
    objectToLua(L, "mg.PhysicsWorld", &world);
    pushArgument(L);
    // A non-zero result from callHandler means the query should continue.
    return stack->callHandler(handler, 2) != 0;
}

// The frame of the three queries: the handler lives for the call, the
// geometry is read by read, and the world is the result.
template <class Read, class Query>
int runQuery(lua_State* L, const char* fn, const char* name, int count, Read read, Query query) {
    auto* world = static_cast<mg::PhysicsWorld*>(mgbind::self(L, "mg.PhysicsWorld", fn));
    const int argc = lua_gettop(L) - 1;
    // argc must equal count exactly: the handler plus the geometry. The report names count + 1.
    if (argc != count) return wrongCountOnObject(L, name, argc, count + 1);
    // The handler is stored before the geometry is read, so both the failure path and the success
    // path must remove it.
    const int handler = toluafix_store_function(L, 2, 0);
    if (!read()) {
        toluafix_remove_function(L, handler);
        return 0;
    }
    // The query runs synchronously, so the stored handler stays valid for each callback before it
    // is removed.
    query(*world, handler);
    toluafix_remove_function(L, handler);
    // The world itself is pushed as the one result.
    objectToLua(L, "mg.PhysicsWorld", world);
    return 1;
}

}  // namespace

int lua_mg_physics_PhysicsWorld_rayCast(lua_State* L) {
    const char* label = "mg.PhysicsWorld:rayCast";
    Vec2 start, end;
    return runQuery(
        L, "lua_mg_physics_PhysicsWorld_rayCast", "rayCast", 3,
        [&] {
            // Both points are read before the result is combined, so each bad point gets reported.
            const bool ok = vec2FromLua(L, 3, &start, label);
            return vec2FromLua(L, 4, &end, label) && ok;
        },
        [&](mg::PhysicsWorld& world, int handler) {
            // The data pointer is nullptr, and the lambda ignores its third argument.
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
    // The returned callback holds only the handler id and pushes each shape found as
    // mg.PhysicsShape.
    return [handler](mg::PhysicsWorld& world, mg::PhysicsShape& shape, void*) {
        return callQueryHandler(handler, world, [&](lua_State* S) { objectToLua(S, "mg.PhysicsShape", &shape); });
    };
}

}  // namespace

// Takes two arguments, the handler and a rect.
int lua_mg_physics_PhysicsWorld_queryRect(lua_State* L) {
    mg::Rect rect;
    return runQuery(
        L, "lua_mg_physics_PhysicsWorld_queryRect", "queryRect", 2,
        [&] { return rectFromLua(L, 3, &rect, "mg.PhysicsWorld:queryRect"); },
        [&](mg::PhysicsWorld& world, int handler) { world.queryRect(shapeHandler(handler), rect, nullptr); });
}

// Takes two arguments, the handler and a point.
int lua_mg_physics_PhysicsWorld_queryPoint(lua_State* L) {
    Vec2 point;
    return runQuery(
        L, "lua_mg_physics_PhysicsWorld_queryPoint", "queryPoint", 2,
        [&] { return vec2FromLua(L, 3, &point, "mg.PhysicsWorld:queryPoint"); },
        [&](mg::PhysicsWorld& world, int handler) { world.queryPoint(shapeHandler(handler), point, nullptr); });
}

// ---------------------------------------------------------------- mg.EventListenerPhysicsContact

namespace {

// Calls a contact handler on the engine's own state with the contact and,
// for the solve phases, the solver's view; the answer is the handler's.
bool callContactHandler(int handler, mg::PhysicsContact& contact, const void* solve = nullptr,
                        const char* solveType = nullptr) {
    mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
    // The contact is pushed as a ref object. For the solve phases, the solver's view follows as a
    // flagged usertype with flag 0.
    stack->pushRefObject(&contact, "mg.PhysicsContact");
    if (solve) tolua_pushusertype_flagged(stack->getState(), const_cast<void*>(solve), solveType, 0);
    // The argument count is 2 when there is a solve view and 1 otherwise.
    return stack->callHandler(handler, solve ? 2 : 1) != 0;
}

void installContactHandler(mg::EventListenerPhysicsContact* listener, HandlerType kind, int handler) {
    using mg::PhysicsContact;
    // Only the callback that matches kind is replaced. The default branch sets onContactSeparate
    // for any kind that reaches it.
    switch (kind) {
        case HandlerType::ContactBegin:
            listener->onContactBegin = [handler](PhysicsContact& contact) {
                return callContactHandler(handler, contact);
            };
            break;
        case HandlerType::ContactPreSolve:
            listener->onContactPreSolve = [handler](PhysicsContact& contact, mg::PhysicsContactPreSolve& solve) {
                return callContactHandler(handler, contact, &solve, "mg.PhysicsContactPreSolve");
            };
            break;
        case HandlerType::ContactPostSolve:
            listener->onContactPostSolve = [handler](PhysicsContact& contact,
                                                     const mg::PhysicsContactPostSolve& solve) {
                // The post-solve and separate callbacks discard the handler's answer. Begin and
                // pre-solve return it.
                callContactHandler(handler, contact, &solve, "mg.PhysicsContactPostSolve");
            };
            break;
        default:
            listener->onContactSeparate = [handler](PhysicsContact& contact) {
                callContactHandler(handler, contact);
            };
            break;
    }
}

}  // namespace

int tolua_mg_EventListenerPhysicsContact_registerScriptHandler(lua_State* L) {
    if (!L) return 0;
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "mg.EventListenerPhysicsContact", 0, &error)) goto tolua_lerror;
    {
        auto* listener = static_cast<mg::EventListenerPhysicsContact*>(tolua_tousertype(L, 1, nullptr));
        if (!listener) {
            tolua_error(L, "invalid 'self' in function 'tolua_mg_EventListenerPhysicsContact_registerScriptHandler'\n",
                        nullptr);
            return 0;
        }
        const int argc = lua_gettop(L) - 1;
        if (argc != 2)
            return luaL_error(L, "'registerScriptHandler' has wrong number of arguments: %d, was expecting %d\n", argc,
                              2);
        // Argument 2 must be a function and argument 3 a number. Either failure jumps to the
        // "#ferror" report.
        if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error) || !tolua_isnumber(L, 3, 0, &error))
            goto tolua_lerror;
        const int handler = toluafix_store_function(L, 2, 0);
        // The kind is truncated toward zero before the range test, so 2.7 is treated as 2. Any
        // value outside ContactBegin..ContactSeparate becomes 0.
        const double number = std::trunc(tolua_tonumber(L, 3, 0));
        const int kind = number >= static_cast<int>(HandlerType::ContactBegin) &&
                                 number <= static_cast<int>(HandlerType::ContactSeparate)
                             ? static_cast<int>(number)
                             : 0;
        if (!kind) {
            toluafix_remove_function(L, handler);  // nothing holds it
            return 0;
        }
        // The handler is first bound in ScriptHandlerMgr under its kind, and then the listener's
        // callback is installed.
        mg::ScriptHandlerMgr::getInstance()->bindObjectHandler(listener, handler, static_cast<HandlerType>(kind));
        installContactHandler(listener, static_cast<HandlerType>(kind), handler);
        return 0;
    }
tolua_lerror:
    // Any argument of the wrong type reports through this shared exit.
    tolua_error(L, "#ferror in function 'registerScriptHandler'.", &error);
    return 0;
}

// ---------------------------------------------------------------- registration

int lua_mg_physics_register_manual(lua_State* L) {
    if (!L) return 0;
    // Registers the manual functions of each physics class before the extra fields are added.
    lua_mg_physics_PhysicsBody_manual_register(L);
    lua_mg_physics_PhysicsShape_manual_register(L);
    lua_mg_physics_PhysicsShapeBox_manual_register(L);
    lua_mg_physics_PhysicsShapeEdgeBox_manual_register(L);
    lua_mg_physics_PhysicsShapePolygon_manual_register(L);
    lua_mg_physics_PhysicsShapeEdgePolygon_manual_register(L);
    lua_mg_physics_PhysicsShapeEdgeChain_manual_register(L);
    lua_mg_physics_PhysicsWorld_manual_register(L);
    lua_pushstring(L, "mg.PhysicsWorld");
    // Fetches the table stored under "mg.PhysicsWorld" in the Lua registry. If it is not a table,
    // the DEBUGDRAW fields are skipped.
    lua_rawget(L, LUA_REGISTRYINDEX);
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
            // At index -3 sits the table, below the key and value just pushed. rawset bypasses
            // metamethods.
            lua_rawset(L, -3);
        }
    }
    // Pops the fetched value whether or not it was a table, so the stack returns to its state on
    // entry.
    lua_pop(L, 1);
    lua_mg_physics_EventListenerPhysicsContact_manual_register(L);
    // A global, not a field of mg.
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    tolua_constant(L, "PHYSICS_INFINITY", mg::PHYSICS_INFINITY);
    lua_pop(L, 1);
    return 0;
}

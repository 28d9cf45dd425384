// Hand-written functions of the scheduler and the actions: scheduled script
// functions, CallFunc, and the factories that take lists of actions or tables
// of points.
#include <tolua++.h>

#include <memory>

#include "engine/2d/Node.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CardinalSplineBy.h"
#include "engine/actions/CatmullRomBy.h"
#include "engine/actions/CatmullRomTo.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Scheduler.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/core/LuaCallFunc.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/support/BindingSupport.h"

namespace {

using mg::ScriptHandlerMgr;
using Binding = mgbind::FunctionText;

int handCount(lua_State* L, const Binding& binding, int argc, int expected) {
    return mgbind::countError(L, mgbind::kHandCount, binding.label, argc, expected);
}

mg::Scheduler* scheduler(lua_State* L, const Binding& binding) {
    return static_cast<mg::Scheduler*>(mgbind::handSelf(L, "mg.Scheduler", binding.name));
}

// ---- CallFunc ----

lua_State* engineState() {
    auto* engine = dynamic_cast<mg::LuaEngine*>(mg::ScriptEngineManager::getInstance()->getScriptEngine());
    return engine ? engine->getStack()->getState() : nullptr;
}

// A table held in the Lua registry for as long as a CallFunc action (and its
// clones, which share the callback) lives.
class ScriptTableRef {
public:
    explicit ScriptTableRef(int ref) : _state(engineState()), _ref(ref) {}
    ~ScriptTableRef() {
        // Only while the engine's state that holds it is still the engine's.
        if (_state && engineState() == _state) luaL_unref(_state, LUA_REGISTRYINDEX, _ref);
    }
    ScriptTableRef(const ScriptTableRef&) = delete;
    ScriptTableRef& operator=(const ScriptTableRef&) = delete;
    int ref() const { return _ref; }

private:
    lua_State* _state;
    int _ref;
};

// Calls the Lua function filed for the executing action with its target (or
// nil) and the table given at creation, on the engine's main state.
mg::LuaCallFunc::Callback callFuncCallback(std::shared_ptr<ScriptTableRef> table) {
    return [table](void* action, mg::Node* target) {
        const int handler =
            ScriptHandlerMgr::getInstance()->findObjectHandler(action, ScriptHandlerMgr::HandlerType::CallFuncAction);
        if (!handler) return;
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        lua_State* L = stack->getState();
        int args = 1;
        if (target)
            stack->pushRefObject(target, "mg.Node");
        else
            stack->pushNilValue();
        if (table) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, table->ref());
            if (lua_istable(L, -1))
                ++args;
            else
                lua_pop(L, 1);
        }
        stack->callHandler(handler, args);
    };
}

// ---- lists of actions ----

// The actions of an array table (only finite-time actions; other values are
// skipped) or of the arguments (each a finite-time action or nil, else the
// binding's "#ferror" report).
mg::Vector<mg::FiniteTimeAction*> actionList(lua_State* L, int argc, const Binding& binding) {
    mg::Vector<mg::FiniteTimeAction*> actions;
    tolua_Error error;
    if (argc == 1 && tolua_istable(L, 2, 0, &error)) {
        vectorFromLua(L, 2, &actions, binding.label);
        return actions;
    }
    for (int i = 2; i <= argc + 1; ++i) {
        if (!tolua_isusertype(L, i, "mg.FiniteTimeAction", 0, &error)) mgbind::ferror(L, binding.name, &error);
        if (auto* action = static_cast<mg::FiniteTimeAction*>(tolua_tousertype(L, i, nullptr)))
            actions.pushBack(action);
    }
    return actions;
}

template <class T>
int createFromList(lua_State* L, const Binding& binding, const char* luaType) {
    mgbind::checkClass(L, luaType, binding.name);
    const int argc = lua_gettop(L) - 1;
    if (argc < 1) return handCount(L, binding, argc, 1);
    objectToLua(L, luaType, T::create(actionList(L, argc, binding)));
    return 1;
}

// ---- tables of points ----

struct Points {
    std::unique_ptr<mg::Vec2[]> points;
    int count = 0;
};

bool readPoints(lua_State* L, int index, const char* label, Points* out) {
    mg::Vec2* points = nullptr;
    if (!vec2ArrayFromLua(L, index, &points, &out->count, label)) return false;
    out->points.reset(points);
    return true;
}

// Reads the duration, the points and (expected 3) the tension, and makes the
// action from a point array of the points; the wrong-count report when the
// count is not expected, the table has no points or the engine makes none.
template <class T, class Make>
int createSpline(lua_State* L, const Binding& binding, const char* luaType, int expected, Make make) {
    mgbind::checkClass(L, luaType, binding.name);
    const int argc = lua_gettop(L) - 1;
    if (argc == expected) {
        double duration = 0, tension = 0;
        Points points;
        if (!numberFromLua(L, 2, &duration, binding.label) || !readPoints(L, 3, binding.label, &points) ||
            (expected == 3 && !numberFromLua(L, 4, &tension, binding.label)))
            return 0;
        if (points.count > 0) {
            mg::PointArray* array = mg::PointArray::create(points.count);
            if (!array) return 0;
            for (int i = 0; i < points.count; ++i) array->addControlPoint(points.points[i]);
            if (T* action = make(conv::toFloat(duration), array, conv::toFloat(tension))) {
                objectToLua(L, luaType, action);
                return 1;
            }
        }
    }
    return handCount(L, binding, argc, expected);
}

// Points 1 and 2 are the control points, point 3 the end; further points play
// no part, and fewer than three make nothing.
template <class T>
int createBezier(lua_State* L, const Binding& binding, const char* luaType) {
    mgbind::checkClass(L, luaType, binding.name);
    const int argc = lua_gettop(L) - 1;
    if (argc == 2) {
        double duration = 0;
        Points points;
        if (!numberFromLua(L, 2, &duration, binding.label) || !readPoints(L, 3, binding.label, &points)) return 0;
        if (points.count < 3) return 0;
        mg::BezierConfig config;
        config.controlPoint_1 = points.points[0];
        config.controlPoint_2 = points.points[1];
        config.endPosition = points.points[2];
        if (T* action = T::create(conv::toFloat(duration), config)) {
            objectToLua(L, luaType, action);
            return 1;
        }
    }
    return handCount(L, binding, argc, 2);
}

}  // namespace

// The scheduler keeps the handler and releases it when the entry goes.
int tolua_mg_Scheduler_scheduleScriptFunc(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_mg_Scheduler_scheduleScriptFunc;
    mg::Scheduler* self = scheduler(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 3) return handCount(L, b, argc, 3);
    tolua_Error error;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error) || !tolua_isnumber(L, 3, 0, &error) ||
        !tolua_isboolean(L, 4, 0, &error))
        return mgbind::ferror(L, b.name, &error);
    const int handler = toluafix_store_function(L, 2, 0);
    const float interval = conv::toFloat(tolua_tonumber(L, 3, 0));
    const bool paused = tolua_toboolean(L, 4, 0) != 0;
    tolua_pushnumber(L, self->scheduleScriptFunc(static_cast<unsigned int>(handler), interval, paused));
    return 1;
}

int tolua_mg_Scheduler_unscheduleScriptEntry(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_mg_Scheduler_unscheduleScriptEntry;
    mg::Scheduler* self = scheduler(L, b);
    const int argc = lua_gettop(L) - 1;
    if (argc != 1) return handCount(L, b, argc, 1);
    tolua_Error error;
    if (!tolua_isnumber(L, 2, 0, &error)) return mgbind::ferror(L, b.name, &error);
    self->unscheduleScriptEntry(conv::toUInt32(tolua_tonumber(L, 2, 0)));
    return 0;
}

int tolua_mg_Sequence_create(lua_State* L) {
    if (!L) return 0;
    return createFromList<mg::Sequence>(L, mgtext::tolua_mg_Sequence_create, "mg.Sequence");
}

int tolua_mg_Spawn_create(lua_State* L) {
    if (!L) return 0;
    return createFromList<mg::Spawn>(L, mgtext::tolua_mg_Spawn_create, "mg.Spawn");
}

// The action calls its Lua function with the target and, when one was given,
// the table; the action's clones call it too.
int tolua_mg_CallFunc_create(lua_State* L) {
    if (!L) return 0;
    const Binding& b = mgtext::tolua_mg_CallFunc_create;
    mgbind::checkClass(L, "mg.CallFunc", b.name);
    const int argc = lua_gettop(L) - 1;
    if (argc != 1 && argc != 2) return handCount(L, b, argc, 1);
    // Every argument is checked before the function is stored.
    tolua_Error error;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error) || (argc == 2 && !tolua_istable(L, 3, 0, &error)))
        return mgbind::ferror(L, b.name, &error);
    const int handler = toluafix_store_function(L, 2, 0);
    std::shared_ptr<ScriptTableRef> table;
    if (argc == 2) {
        lua_pushvalue(L, 3);
        table = std::make_shared<ScriptTableRef>(luaL_ref(L, LUA_REGISTRYINDEX));
    }
    auto* action = mg::LuaCallFunc::create(callFuncCallback(std::move(table)));
    ScriptHandlerMgr::getInstance()->bindObjectHandler(action, handler, ScriptHandlerMgr::HandlerType::CallFuncAction);
    objectToLua(L, "mg.CallFunc", action);
    return 1;
}

int lua_mg_CardinalSplineBy_create(lua_State* L) {
    if (!L) return 0;
    return createSpline<mg::CardinalSplineBy>(
        L, mgtext::lua_mg_CardinalSplineBy_create, "mg.CardinalSplineBy", 3,
        [](float duration, mg::PointArray* points, float tension) {
            return mg::CardinalSplineBy::create(duration, points, tension);
        });
}

int tolua_mg_CatmullRomBy_create(lua_State* L) {
    if (!L) return 0;
    return createSpline<mg::CatmullRomBy>(L, mgtext::tolua_mg_CatmullRomBy_create, "mg.CatmullRomBy", 2,
                                          [](float duration, mg::PointArray* points, float) {
                                              return mg::CatmullRomBy::create(duration, points);
                                          });
}

int tolua_mg_CatmullRomTo_create(lua_State* L) {
    if (!L) return 0;
    return createSpline<mg::CatmullRomTo>(L, mgtext::tolua_mg_CatmullRomTo_create, "mg.CatmullRomTo", 2,
                                          [](float duration, mg::PointArray* points, float) {
                                              return mg::CatmullRomTo::create(duration, points);
                                          });
}

int tolua_mg_BezierBy_create(lua_State* L) {
    if (!L) return 0;
    return createBezier<mg::BezierBy>(L, mgtext::tolua_mg_BezierBy_create, "mg.BezierBy");
}

int tolua_mg_BezierTo_create(lua_State* L) {
    if (!L) return 0;
    return createBezier<mg::BezierTo>(L, mgtext::tolua_mg_BezierTo_create, "mg.BezierTo");
}

#pragma once
// What the hand-written functions of the actions share: the factories that
// take lists of actions or tables of points, and reverse of the camera and
// grid actions.
#include <tolua++.h>

#include <memory>

#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/CardinalSplineBy.h"
#include "engine/actions/CatmullRomBy.h"
#include "engine/actions/CatmullRomTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/PointArray.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/conversions/ScalarConversions.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/FunctionText.h"
#include "scripting/support/HandCall.h"

namespace actionbind {

using Binding = mgbind::FunctionText;
using mgbind::HandCall;

// ---- lists of actions ----

// The actions of an array table (only finite-time actions; other values are
// skipped) or of the arguments (each a finite-time action or nil, else the
// function's "#ferror" report).
inline mg::Vector<mg::FiniteTimeAction*> actionList(const HandCall& call) {
    lua_State* L = call.state();
    const int argc = call.argc();
    mg::Vector<mg::FiniteTimeAction*> actions;
    tolua_Error error;
    if (argc == 1 && tolua_istable(L, 2, 0, &error)) {
        vectorFromLua(L, 2, &actions, call.label());
        return actions;
    }
    for (int i = 2; i <= argc + 1; ++i) {
        call.check(tolua_isusertype(L, i, "mg.FiniteTimeAction", 0, &error), &error);
        if (auto* action = static_cast<mg::FiniteTimeAction*>(tolua_tousertype(L, i, nullptr)))
            actions.pushBack(action);
    }
    return actions;
}

template <class T>
int createFromList(lua_State* L, const Binding& binding) {
    HandCall call(L, binding);
    call.classTable();
    if (call.argc() < 1) return call.wrongCount(1);
    objectToLua(L, binding.luaType, T::create(actionList(call)));
    return call.results(1);
}

// ---- tables of points ----

struct Points {
    std::unique_ptr<mg::Vec2[]> points;
    int count = 0;
};

inline bool readPoints(lua_State* L, int index, const char* label, Points* out) {
    mg::Vec2* points = nullptr;
    if (!vec2ArrayFromLua(L, index, &points, &out->count, label)) return false;
    out->points.reset(points);
    return true;
}

// Reads the duration, the points and (expected 3) the tension, and makes the
// action from a point array of the points; the wrong-count report when the
// count is not expected, the table has no points or the engine makes none.
template <class T, class Make>
int createSpline(lua_State* L, const Binding& binding, int expected, Make make) {
    HandCall call(L, binding);
    call.classTable();
    const int argc = call.argc();
    if (argc == expected) {
        double duration = 0, tension = 0;
        Points points;
        if (!numberFromLua(L, 2, &duration, binding.label) || !readPoints(L, 3, binding.label, &points) ||
            (expected == 3 && !numberFromLua(L, 4, &tension, binding.label)))
            return call.results(0);
        if (points.count > 0) {
            mg::PointArray* array = mg::PointArray::create(points.count);
            if (!array) return call.results(0);
            for (int i = 0; i < points.count; ++i) array->addControlPoint(points.points[i]);
            if (T* action = make(conv::toFloat(duration), array, conv::toFloat(tension))) {
                objectToLua(L, binding.luaType, action);
                return call.results(1);
            }
        }
    }
    return call.wrongCount(expected);
}

// The splines without a tension: the duration and the points.
template <class T>
int createSplineWithoutTension(lua_State* L, const Binding& binding) {
    return createSpline<T>(L, binding, 2,
                           [](float duration, mg::PointArray* points, float) { return T::create(duration, points); });
}

// Points 1 and 2 are the control points, point 3 the end; further points play
// no part, and fewer than three make nothing.
template <class T>
int createBezier(lua_State* L, const Binding& binding) {
    HandCall call(L, binding);
    call.classTable();
    const int argc = call.argc();
    if (argc == 2) {
        double duration = 0;
        Points points;
        if (!numberFromLua(L, 2, &duration, binding.label) || !readPoints(L, 3, binding.label, &points))
            return call.results(0);
        if (points.count < 3) return call.results(0);
        mg::BezierConfig config;
        config.controlPoint_1 = points.points[0];
        config.controlPoint_2 = points.points[1];
        config.endPosition = points.points[2];
        if (T* action = T::create(conv::toFloat(duration), config)) {
            objectToLua(L, binding.luaType, action);
            return call.results(1);
        }
    }
    return call.wrongCount(2);
}

// action:reverse(): the reversed action under its own class's Lua type. The
// engine reverses these actions into a time-reversing wrapper, which is no T:
// it goes to Lua as an interval action, so T's functions cannot reach it.
template <class T>
int reverse(lua_State* L, const Binding& binding) {
    HandCall call(L, binding);
    auto action = call.object<T>();
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    mg::ActionInterval* reversed = action([](T& a) { return a.reverse(); });
    mgbind::pushObject(L, dynamic_cast<T*>(reversed) ? binding.luaType : "mg.ActionInterval", reversed);
    return call.results(1);
}

}  // namespace actionbind

// mg.DrawPrimitives: the engine's immediate drawing functions. Each checks
// its arguments (tables, numbers, booleans, nothing after the last), reads
// them and draws at once; a point or colour that cannot be read draws nothing.
#include <tolua++.h>

#include <memory>
#include <vector>

#include "engine/2d/nodes/DrawPrimitives.h"
#include "engine/base/PointArray.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/auto/lua_gl_auto.h"
#include "scripting/auto/lua_gl_auto_texts.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/HandCall.h"

namespace {

namespace DP = mg::DrawPrimitives;

// Argument kinds that checkArguments tests in order; kOptionalNumber alone may be absent.
enum Kind { kTable, kNumber, kBoolean, kOptionalNumber };

// Checks the arguments in order and that nothing follows; raises
// "#ferror in function '<name>'." otherwise. An optional number may be left
// out, not given as nil.
template <size_t N>
void checkArguments(const mgbind::HandCall& call, const Kind (&kinds)[N]) {
    lua_State* L = call.state();
    tolua_Error err;
    int i = 1;
    for (const Kind kind : kinds) {
        // Tables and booleans must be present; both number kinds use tolua_isnumber, which gets
        // the optional flag only for kOptionalNumber.
        const bool ok = kind == kTable     ? tolua_istable(L, i, 0, &err)
                        : kind == kBoolean ? tolua_isboolean(L, i, 0, &err)
                                           : tolua_isnumber(L, i, kind == kOptionalNumber, &err);
        // Checked after each test, so err describes the argument just tested.
        call.check(ok, &err);
        ++i;
    }
    // i is now one past the last kind, for example 8 after drawCircle's seven, and any value there
    // fails the check.
    call.check(tolua_isnoobj(L, i, &err), &err);
}

// An absent argument reads as byDefault; the number is narrowed to float by conv::toFloat.
float floatAt(lua_State* L, int i, float byDefault = 0) { return conv::toFloat(tolua_tonumber(L, i, byDefault)); }
// Counts and segment numbers come through conv::toUInt32, with 0 when absent.
unsigned int unsignedAt(lua_State* L, int i) { return conv::toUInt32(tolua_tonumber(L, i, 0)); }
bool booleanAt(lua_State* L, int i) { return tolua_toboolean(L, i, 0) != 0; }

// Reads the point tables at the given arguments; false when one cannot be read.
template <size_t N>
bool pointsAt(lua_State* L, const int (&indices)[N], mg::Vec2 (&points)[N], const char* fn) {
    // Stops at the first point that fails, leaving later points unread, so the caller draws
    // nothing.
    for (size_t k = 0; k < N; ++k)
        if (!vec2FromLua(L, indices[k], &points[k], fn)) return false;
    return true;
}

// The first count points of the list at argument 1, read with the table
// access; none when the list is shorter or an element is not a table.
bool countedPoints(lua_State* L, unsigned int count, std::vector<mg::Vec2>* points) {
    // A zero count or one above the list's length reads nothing: count 5 on a three-point list
    // returns false at once.
    if (count == 0 || count > lua_objlen(L, 1)) return false;
    points->resize(count);
    for (unsigned int k = 1; k <= count; ++k) {
        lua_pushnumber(L, k);
        lua_gettable(L, 1);
        const bool isTable = lua_istable(L, -1);
        if (isTable) vec2FromLua(L, -1, &(*points)[k - 1]);
        // The element is popped before the type decides the result, so the stack is balanced on
        // both paths.
        lua_pop(L, 1);
        if (!isTable) return false;
    }
    return true;
}

// The point list at argument 1 as a new point array (autoreleased); null when
// an element is not a table.
mg::PointArray* pointArray(lua_State* L, const char* fn) {
    mg::Vec2* read = nullptr;
    int count = 0;
    // On success count holds the number of points vec2ArrayFromLua read into read.
    if (!vec2ArrayFromLua(L, 1, &read, &count, fn)) return nullptr;
    // From here the unique_ptr owns the read points, and they are freed with delete[] on every
    // return below, including a failed create.
    const std::unique_ptr<mg::Vec2[]> points(read);
    mg::PointArray* array = mg::PointArray::create(count);
    if (!array) return nullptr;
    // Points are added as control points in list order.
    for (int i = 0; i < count; ++i) array->addControlPoint(points[i]);
    return array;
}

}  // namespace

int lua_mg_DrawPrimitives_drawPoint(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawPoint);
    // Exactly one point table, with nothing after it.
    checkArguments(call, {kTable});
    mg::Vec2 p[1];
    if (pointsAt(L, {1}, p, call.label())) DP::drawPoint(p[0]);
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawPoints(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawPoints);
    checkArguments(call, {kTable, kNumber});
    std::vector<mg::Vec2> points;
    // The count argument, not the list's length, decides how many points are drawn:
    // drawPoints(list, 2) on a five-point list draws the first two.
    const unsigned int count = unsignedAt(L, 2);
    if (countedPoints(L, count, &points)) DP::drawPoints(points.data(), count);
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawLine(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawLine);
    checkArguments(call, {kTable, kTable});
    mg::Vec2 p[2];
    // Both points must read before anything is drawn.
    if (pointsAt(L, {1, 2}, p, call.label())) DP::drawLine(p[0], p[1]);
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawRect(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawRect);
    checkArguments(call, {kTable, kTable});
    mg::Vec2 p[2];
    // The two corner tables follow the same rule as drawLine.
    if (pointsAt(L, {1, 2}, p, call.label())) DP::drawRect(p[0], p[1]);
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawSolidRect(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawSolidRect);
    checkArguments(call, {kTable, kTable, kTable});
    mg::Vec2 p[2];
    mg::Color4F color;
    // The colour is read only after both points succeed, and the rect is drawn only when all three
    // read.
    if (pointsAt(L, {1, 2}, p, call.label()) && color4FFromLua(L, 3, &color, call.label()))
        DP::drawSolidRect(p[0], p[1], color);
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawPoly(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawPoly);
    checkArguments(call, {kTable, kNumber, kBoolean});
    std::vector<mg::Vec2> points;
    const unsigned int count = unsignedAt(L, 2);
    // Argument 3 has already passed the boolean check, so closed is just its truth value.
    const bool closed = booleanAt(L, 3);
    if (countedPoints(L, count, &points)) DP::drawPoly(points.data(), count, closed);
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawSolidPoly(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawSolidPoly);
    checkArguments(call, {kTable, kNumber, kTable});
    std::vector<mg::Vec2> points;
    const unsigned int count = unsignedAt(L, 2);
    mg::Color4F color;
    // The colour is read only when the counted points read.
    if (countedPoints(L, count, &points) && color4FFromLua(L, 3, &color, call.label()))
        DP::drawSolidPoly(points.data(), count, color);
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawCircle(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawCircle);
    // The last two numbers may be left out and then read as 1: drawCircle(c, 10, 0, 20, false)
    // passes 1 and 1.
    checkArguments(call, {kTable, kNumber, kNumber, kNumber, kBoolean, kOptionalNumber, kOptionalNumber});
    mg::Vec2 p[1];
    if (!pointsAt(L, {1}, p, call.label())) return call.results(0);
    DP::drawCircle(p[0], floatAt(L, 2), floatAt(L, 3), unsignedAt(L, 4), booleanAt(L, 5), floatAt(L, 6, 1),
                   floatAt(L, 7, 1));
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawSolidCircle(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawSolidCircle);
    // Arguments 5 and 6 may be left out and then read as 1.
    checkArguments(call, {kTable, kNumber, kNumber, kNumber, kOptionalNumber, kOptionalNumber});
    mg::Vec2 p[1];
    if (!pointsAt(L, {1}, p, call.label())) return call.results(0);
    DP::drawSolidCircle(p[0], floatAt(L, 2), floatAt(L, 3), unsignedAt(L, 4), floatAt(L, 5, 1), floatAt(L, 6, 1));
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawQuadBezier(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawQuadBezier);
    checkArguments(call, {kTable, kTable, kTable, kNumber});
    mg::Vec2 p[3];
    if (pointsAt(L, {1, 2, 3}, p, call.label()))
        DP::drawQuadBezier(p[0], p[1], p[2], unsignedAt(L, 4));
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawCubicBezier(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawCubicBezier);
    checkArguments(call, {kTable, kTable, kTable, kTable, kNumber});
    mg::Vec2 p[4];
    if (pointsAt(L, {1, 2, 3, 4}, p, call.label()))
        DP::drawCubicBezier(p[0], p[1], p[2], p[3], unsignedAt(L, 5));
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawCatmullRom(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawCatmullRom);
    checkArguments(call, {kTable, kNumber});
    // A null from pointArray, whether from a bad list or a failed create, draws nothing.
    if (mg::PointArray* points = pointArray(L, call.label()))
        DP::drawCatmullRom(points, unsignedAt(L, 2));
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawCardinalSpline(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawCardinalSpline);
    checkArguments(call, {kTable, kNumber, kNumber});
    if (mg::PointArray* points = pointArray(L, call.label()))
        DP::drawCardinalSpline(points, floatAt(L, 2), unsignedAt(L, 3));
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawColor4B(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawColor4B);
    checkArguments(call, {kNumber, kNumber, kNumber, kNumber});
    // Each of the four numbers is narrowed to a byte by conv::toUInt8.
    const auto byteAt = [L](int i) { return conv::toUInt8(tolua_tonumber(L, i, 0)); };
    DP::setDrawColor4B(byteAt(1), byteAt(2), byteAt(3), byteAt(4));
    return call.results(0);
}

int lua_mg_DrawPrimitives_drawColor4F(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_drawColor4F);
    checkArguments(call, {kNumber, kNumber, kNumber, kNumber});
    // All four components are read as floats, with no defaults in play because all four are
    // required.
    DP::setDrawColor4F(floatAt(L, 1), floatAt(L, 2), floatAt(L, 3), floatAt(L, 4));
    return call.results(0);
}

int lua_mg_DrawPrimitives_setPointSize(lua_State* L) {
    const mgbind::HandCall call(L, mgtext::lua_mg_DrawPrimitives_setPointSize);
    checkArguments(call, {kNumber});
    // One required number, narrowed to float.
    DP::setPointSize(floatAt(L, 1));
    return call.results(0);
}

// Hand-written functions of mg.DrawNode.
#include <tolua++.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/2d/nodes/AtlasNode.h"
#include "engine/2d/nodes/DrawNode.h"
#include "engine/2d/nodes/LayerColor.h"
#include "engine/2d/nodes/MotionStreak.h"
#include "engine/2d/nodes/Sprite.h"
#include "engine/2d/nodes/SpriteBatchNode.h"
#include "engine/2d/particles/ParticleBatchNode.h"
#include "engine/2d/particles/ParticleSystem.h"
#include "engine/base/PointArray.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/manual/mg/BlendFuncBinding.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;

// More points than this are never read from one table.
constexpr unsigned int kMaxPoints = 1u << 20;

// The "#ferror" report of a value that is no table, naming argument index.
int noTable(const HandCall& call, int index) {
    tolua_Error error;
    // Run only to fill error: callers pass a value they already know is no table, either a fetched
    // element or a pushed nil.
    tolua_istable(call.state(), index, 0, &error);
    return call.fail(&error);
}

// Points 1 to count of the table at argument 2, each a point table, read
// through the table's metamethods as they come: nothing is allocated for
// elements that are not there. An element that is no table (or one past
// kMaxPoints) ends the call with the "#ferror" report; a point that does not
// read answers false after the reader's complaint.
bool readPoints(const HandCall& call, unsigned int count, std::vector<mg::Vec2>& points) {
    lua_State* L = call.state();
    for (unsigned int i = 1; i <= count; ++i) {
        // Past the cap a nil is pushed so the same not-a-table report fires; a count of 2000000
        // reads points 1 to 1048576 and then fails, unless a missing element stops it sooner.
        if (i > kMaxPoints) {
            lua_pushnil(L);
            return noTable(call, -1);
        }
        // lua_gettable honours __index, so a proxy table can supply points; index 2 is the
        // absolute slot of the points argument and is unaffected by the pushes.
        lua_pushnumber(L, i);
        lua_gettable(L, 2);
        // The failing element is still on the stack when it is reported.
        if (!lua_istable(L, -1)) return noTable(call, -1);
        mg::Vec2 point;
        // The element is passed by absolute index rather than -1.
        const bool ok = vec2FromLua(L, lua_gettop(L), &point, call.label());
        // Popped before ok is tested, so a point that fails to read leaves the stack as the loop
        // found it.
        lua_pop(L, 1);
        if (!ok) return false;
        // The vector grows one point per element actually read, never by the claimed count up
        // front.
        points.push_back(point);
    }
    return true;
}

// The binding of a drawing function that takes a point table and a count
// read with the unsigned reader, then the engine call with the points.
template <class Draw>
int countedPoints(const HandCall& call, int expected, Draw draw) {
    lua_State* L = call.state();
    auto node = call.selfUnfed<mg::DrawNode>();
    unsigned int count = 0;
    // The count is checked before any argument is read.
    if (call.argc() != expected) return call.wrongCount(mgbind::kInstance, expected);
    // The count is argument 3; the table it describes is argument 2.
    if (!uint32FromLua(L, 3, &count, call.label())) return call.results(0);
    // A count of 0 is reported as a wrong argument count, not drawn as an empty shape.
    if (count == 0) return call.wrongCount(mgbind::kInstance, expected);
    std::vector<mg::Vec2> points;
    if (!readPoints(call, count, points)) return call.results(0);
    // draw reads the remaining arguments itself and may return without drawing; either way the
    // call answers no results.
    draw(node, points, call.label());
    return call.results(0);
}

// A point array of the table at argument 2 for the spline functions; null
// after the reader's complaint.
mg::PointArray* pointArray(lua_State* L, const char* label) {
    mg::Vec2* points = nullptr;
    int count = 0;
    // On success points is owned here; it is copied into the array and released with delete[]
    // below.
    if (!vec2ArrayFromLua(L, 2, &points, &count, label)) return nullptr;
    mg::PointArray* array = mg::PointArray::create(count);
    // Control points are added in table order.
    for (int i = 0; i < count; ++i) array->addControlPoint(points[i]);
    delete[] points;
    return array;
}

}  // namespace

int tolua_mg_DrawNode_drawPolygon(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_DrawNode_drawPolygon);
    auto node = call.self<mg::DrawNode>();
    if (call.argc() != 5) return call.wrongCount(5);
    tolua_Error error;
    // Arguments 2 to 6 alternate table and number: points, count, fill, width, border; all five
    // are type-checked before any is read, and the first mismatch is reported.
    const bool table[] = {true, false, true, false, true};
    for (int i = 0; i < 5; ++i) {
        const bool ok = table[i] ? tolua_istable(L, i + 2, 0, &error) : tolua_isnumber(L, i + 2, 0, &error);
        if (!ok) return call.fail(&error);
    }
    // The count is truncated toward zero: 3.7 gives 3, while 0.5 gives 0, as do NaN and infinity,
    // which then takes the wrong-count report below.
    const double n = std::trunc(lua_tonumber(L, 3));
    const auto count = static_cast<unsigned int>(std::isfinite(n) ? static_cast<uint64_t>(static_cast<int64_t>(n)) : 0);
    if (count == 0) return call.wrongCount(5);
    std::vector<mg::Vec2> points;
    // Points are read before the colours, so a bad point stops the call before either colour is
    // read.
    if (!readPoints(call, count, points)) return call.results(0);
    mg::Color4F fill, border;
    if (!color4FFromLua(L, 4, &fill, call.label())) return call.results(0);
    // Width was already checked as a number above, so it is read without a further check.
    const auto width = static_cast<float>(tolua_tonumber(L, 5, 0));
    if (!color4FFromLua(L, 6, &border, call.label())) return call.results(0);
    // The vector's size is passed; after a successful read it equals the given count.
    node([&](mg::DrawNode& n) { n.drawPolygon(points.data(), static_cast<int>(points.size()), fill, width, border); });
    return call.results(0);
}

int lua_mg_DrawNode_drawSolidPoly(lua_State* L) {
    // Three arguments: points table, count, colour at index 4.
    return countedPoints(HandCall(L, mgtext::lua_mg_DrawNode_drawSolidPoly), 3,
                         [L](auto node, const std::vector<mg::Vec2>& points, const char* label) {
                             mg::Color4F color;
                             // A colour that does not read skips drawing; the call still answers
                             // no results.
                             if (!color4FFromLua(L, 4, &color, label)) return;
                             node([&](mg::DrawNode& n) {
                                 n.drawSolidPoly(points.data(), static_cast<unsigned int>(points.size()), color);
                             });
                         });
}

int lua_mg_DrawNode_drawPoly(lua_State* L) {
    // Four arguments: points table, count, closed flag at 4, colour at 5.
    return countedPoints(HandCall(L, mgtext::lua_mg_DrawNode_drawPoly), 4,
                         [L](auto node, const std::vector<mg::Vec2>& points, const char* label) {
                             bool closed = false;
                             mg::Color4F color;
                             // Both readers run even if the first fails, so each bad value is
                             // reported.
                             bool ok = boolFromLua(L, 4, &closed, label);
                             ok &= color4FFromLua(L, 5, &color, label);
                             if (!ok) return;
                             node([&](mg::DrawNode& n) {
                                 n.drawPoly(points.data(), static_cast<unsigned int>(points.size()), closed, color);
                             });
                         });
}

int lua_mg_DrawNode_drawPoints(lua_State* L) {
    // Three arguments: points table, count, colour at index 4.
    return countedPoints(HandCall(L, mgtext::lua_mg_DrawNode_drawPoints), 3,
                         [L](auto node, const std::vector<mg::Vec2>& points, const char* label) {
                             mg::Color4F color;
                             if (!color4FFromLua(L, 4, &color, label)) return;
                             node([&](mg::DrawNode& n) {
                                 n.drawPoints(points.data(), static_cast<unsigned int>(points.size()), color);
                             });
                         });
}

int lua_mg_DrawNode_drawCardinalSpline(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_DrawNode_drawCardinalSpline);
    auto node = call.selfUnfed<mg::DrawNode>();
    if (call.argc() != 4) return call.wrongCount(mgbind::kInstance, 4);
    // The array is built before tension, segments and colour are read, so it exists even when
    // those reads fail.
    mg::PointArray* points = pointArray(L, call.label());
    if (!points) return call.results(0);
    double tension = 0;
    unsigned int segments = 0;
    mg::Color4F color;
    // Tension is read as a double and narrowed to float only at the engine call.
    bool ok = numberFromLua(L, 3, &tension, call.label());
    ok &= uint32FromLua(L, 4, &segments, call.label());
    ok &= color4FFromLua(L, 5, &color, call.label());
    // The spline is drawn only when all three values read.
    if (ok) node([&](mg::DrawNode& n) { n.drawCardinalSpline(points, static_cast<float>(tension), segments, color); });
    return call.results(0);
}

int lua_mg_DrawNode_drawCatmullRom(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_DrawNode_drawCatmullRom);
    auto node = call.selfUnfed<mg::DrawNode>();
    if (call.argc() != 3) return call.wrongCount(mgbind::kInstance, 3);
    mg::PointArray* points = pointArray(L, call.label());
    if (!points) return call.results(0);
    unsigned int segments = 0;
    mg::Color4F color;
    // Segments is read with the unsigned reader, like the counts of the point functions.
    bool ok = uint32FromLua(L, 3, &segments, call.label());
    ok &= color4FFromLua(L, 4, &color, call.label());
    // The spline is drawn only when both values read.
    if (ok) node([&](mg::DrawNode& n) { n.drawCatmullRom(points, segments, color); });
    return call.results(0);
}

int tolua_mg_DrawNode_setBlendFunc(lua_State* L) {
    // Same split as the other blend-function classes: two numbers take the deprecated form,
    // anything else the generated table form.
    return mgbind::setBlendFunc<mg::DrawNode>(L, mgtext::tolua_mg_DrawNode_setBlendFunc, lua_mg_DrawNode_setBlendFunc);
}

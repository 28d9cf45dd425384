// Hand-written functions of mg.DrawNode.
#include <tolua++.h>

#include <cmath>
#include <cstdint>
#include <string>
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
#include "scripting/manual/mg/BlendFuncBinding.h"

namespace {

const char* const kLabel = "mg.DrawNode:";

const char* const kWrongCount = "%s has wrong number of arguments: %d, was expecting %d \n";

// More points than this are never read from one table.
constexpr unsigned int kMaxPoints = 1u << 20;

// The report of a value that is no table, naming argument index.
int noTable(lua_State* L, int index, const std::string& fn) {
    tolua_Error error;
    tolua_istable(L, index, 0, &error);
    tolua_error(L, ("#ferror in function '" + fn + "'.").c_str(), &error);
    return 0;
}

// Argument 1 as a draw node: the function's "#ferror" report for another
// value, emptyText for a node that is gone.
mg::DrawNode* self(lua_State* L, const std::string& fn, const char* emptyText) {
    tolua_Error error;
    if (!tolua_isusertype(L, 1, "mg.DrawNode", 0, &error)) {
        tolua_error(L, ("#ferror in function '" + fn + "'.").c_str(), &error);
        return nullptr;
    }
    auto* node = static_cast<mg::DrawNode*>(tolua_tousertype(L, 1, nullptr));
    if (!node) tolua_error(L, emptyText, nullptr);
    return node;
}

// Points 1 to count of the table at argument 2, each a point table, read
// through the table's metamethods as they come: nothing is allocated for
// elements that are not there. An element that is no table (or one past
// kMaxPoints) ends the call with the "#ferror" report; a point that does not
// read answers false after the reader's complaint.
bool readPoints(lua_State* L, unsigned int count, const std::string& fn, const std::string& label,
                std::vector<mg::Vec2>& points) {
    for (unsigned int i = 1; i <= count; ++i) {
        if (i > kMaxPoints) {
            lua_pushnil(L);
            return noTable(L, -1, fn);
        }
        lua_pushnumber(L, i);
        lua_gettable(L, 2);
        if (!lua_istable(L, -1)) return noTable(L, -1, fn);
        mg::Vec2 point;
        const bool ok = vec2FromLua(L, lua_gettop(L), &point, label.c_str());
        lua_pop(L, 1);
        if (!ok) return false;
        points.push_back(point);
    }
    return true;
}

// The binding of a drawing function that takes a point table and a count
// read with the unsigned reader, then the engine call with the points.
template <class Draw>
int countedPoints(lua_State* L, const char* name, int expected, Draw draw) {
    const std::string fn = std::string("lua_mg_DrawNode_") + name;
    const std::string label = std::string(kLabel) + name;
    mg::DrawNode* node = self(L, fn, ("invalid 'self' in function '" + fn + "'").c_str());
    const int argc = lua_gettop(L) - 1;
    unsigned int count = 0;
    if (argc != expected) return luaL_error(L, kWrongCount, label.c_str(), argc, expected);
    if (!uint32FromLua(L, 3, &count, label.c_str())) return 0;
    if (count == 0) return luaL_error(L, kWrongCount, label.c_str(), argc, expected);
    std::vector<mg::Vec2> points;
    if (!readPoints(L, count, fn, label, points)) return 0;
    draw(node, points, label.c_str());
    return 0;
}

// A point array of the table at argument 2 for the spline functions; null
// after the reader's complaint.
mg::PointArray* pointArray(lua_State* L, const char* label) {
    mg::Vec2* points = nullptr;
    int count = 0;
    if (!vec2ArrayFromLua(L, 2, &points, &count, label)) return nullptr;
    mg::PointArray* array = mg::PointArray::create(count);
    for (int i = 0; i < count; ++i) array->addControlPoint(points[i]);
    delete[] points;
    return array;
}

}  // namespace

int tolua_mg_DrawNode_drawPolygon(lua_State* L) {
    const std::string fn = "tolua_mg_DrawNode_drawPolygon";
    const char* const label = "mg.DrawNode:drawPolygon";
    mg::DrawNode* node = self(L, fn, "invalid 'self' in function 'tolua_mg_DrawNode_drawPolygon'\n");
    const int argc = lua_gettop(L) - 1;
    if (argc != 5) return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n", label, argc, 5);
    tolua_Error error;
    const bool table[] = {true, false, true, false, true};
    for (int i = 0; i < 5; ++i) {
        const bool ok = table[i] ? tolua_istable(L, i + 2, 0, &error) : tolua_isnumber(L, i + 2, 0, &error);
        if (!ok) {
            tolua_error(L, "#ferror in function 'tolua_mg_DrawNode_drawPolygon'.", &error);
            return 0;
        }
    }
    const double n = std::trunc(lua_tonumber(L, 3));
    const auto count = static_cast<unsigned int>(std::isfinite(n) ? static_cast<uint64_t>(static_cast<int64_t>(n)) : 0);
    if (count == 0) return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n", label, argc, 5);
    std::vector<mg::Vec2> points;
    if (!readPoints(L, count, fn, label, points)) return 0;
    mg::Color4F fill, border;
    if (!color4FFromLua(L, 4, &fill, label)) return 0;
    const auto width = static_cast<float>(tolua_tonumber(L, 5, 0));
    if (!color4FFromLua(L, 6, &border, label)) return 0;
    node->drawPolygon(points.data(), static_cast<int>(points.size()), fill, width, border);
    return 0;
}

int lua_mg_DrawNode_drawSolidPoly(lua_State* L) {
    return countedPoints(L, "drawSolidPoly", 3, [L](mg::DrawNode* node, const std::vector<mg::Vec2>& points,
                                                    const char* label) {
        mg::Color4F color;
        if (color4FFromLua(L, 4, &color, label))
            node->drawSolidPoly(points.data(), static_cast<unsigned int>(points.size()), color);
    });
}

int lua_mg_DrawNode_drawPoly(lua_State* L) {
    return countedPoints(L, "drawPoly", 4, [L](mg::DrawNode* node, const std::vector<mg::Vec2>& points,
                                               const char* label) {
        bool closed = false;
        mg::Color4F color;
        bool ok = boolFromLua(L, 4, &closed, label);
        ok &= color4FFromLua(L, 5, &color, label);
        if (ok) node->drawPoly(points.data(), static_cast<unsigned int>(points.size()), closed, color);
    });
}

int lua_mg_DrawNode_drawPoints(lua_State* L) {
    return countedPoints(L, "drawPoints", 3, [L](mg::DrawNode* node, const std::vector<mg::Vec2>& points,
                                                 const char* label) {
        mg::Color4F color;
        if (color4FFromLua(L, 4, &color, label))
            node->drawPoints(points.data(), static_cast<unsigned int>(points.size()), color);
    });
}

int lua_mg_DrawNode_drawCardinalSpline(lua_State* L) {
    const char* const label = "mg.DrawNode:drawCardinalSpline";
    mg::DrawNode* node = self(L, "lua_mg_DrawNode_drawCardinalSpline",
                              "invalid 'self' in function 'lua_mg_DrawNode_drawCardinalSpline'");
    const int argc = lua_gettop(L) - 1;
    if (argc != 4) return luaL_error(L, kWrongCount, label, argc, 4);
    mg::PointArray* points = pointArray(L, label);
    if (!points) return 0;
    double tension = 0;
    unsigned int segments = 0;
    mg::Color4F color;
    bool ok = numberFromLua(L, 3, &tension, label);
    ok &= uint32FromLua(L, 4, &segments, label);
    ok &= color4FFromLua(L, 5, &color, label);
    if (ok) node->drawCardinalSpline(points, static_cast<float>(tension), segments, color);
    return 0;
}

int lua_mg_DrawNode_drawCatmullRom(lua_State* L) {
    const char* const label = "mg.DrawNode:drawCatmullRom";
    mg::DrawNode* node =
        self(L, "lua_mg_DrawNode_drawCatmullRom", "invalid 'self' in function 'lua_mg_DrawNode_drawCatmullRom'");
    const int argc = lua_gettop(L) - 1;
    if (argc != 3) return luaL_error(L, kWrongCount, label, argc, 3);
    mg::PointArray* points = pointArray(L, label);
    if (!points) return 0;
    unsigned int segments = 0;
    mg::Color4F color;
    bool ok = uint32FromLua(L, 3, &segments, label);
    ok &= color4FFromLua(L, 4, &color, label);
    if (ok) node->drawCatmullRom(points, segments, color);
    return 0;
}

int tolua_mg_DrawNode_setBlendFunc(lua_State* L) {
    return mgbind::setBlendFunc<mg::DrawNode>(L, "mg.DrawNode", lua_mg_DrawNode_setBlendFunc);
}

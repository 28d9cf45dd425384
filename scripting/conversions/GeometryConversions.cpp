/*
 * Converts engine geometry, colour, material and blend values to and from Lua tables, mostly
 * through two templates that read or write a fixed list of named number fields. Each reader checks
 * for a table, reads every key of its key list into doubles in order, then narrows them with the
 * NumberRules conversions into the output. Each writer builds one table sized for its keys and
 * raw-sets one number per key. AffineTransform, Mat4 and Vec2 arrays use their own loops for
 * required fields, positional elements or nested tables.
 */
#include "scripting/conversions/GeometryConversions.h"

#include <tolua++.h>

#include <cstddef>

#include "scripting/conversions/ConversionErrors.h"
#include "scripting/conversions/LuaTableAccess.h"
#include "scripting/conversions/NumberRules.h"

using conv::toFloat;
using conv::toUInt8;

namespace {

// The named number fields of the table at index, in key order.
template <size_t N>
bool readFields(lua_State* L, int index, const char* funcName, const char* const (&keys)[N], double (&values)[N]) {
    // On a non-table, values is left unset and the check has already reported; every caller
    // returns false before reading values.
    if (!conv::checkTable(L, index, funcName)) return false;
    // Made absolute so the index still names the table while numberField pushes and pops above it.
    const int table = conv::absoluteIndex(L, index);
    // Ordinary gets through numberField: {x = "2.5"} gives 2.5, because lua_tonumber converts
    // numeric strings, and an absent y gives 0.
    for (size_t i = 0; i < N; ++i) values[i] = conv::numberField(L, table, keys[i]);
    return true;
}

template <size_t N>
void writeFields(lua_State* L, const char* const (&keys)[N], const double (&values)[N]) {
    // N hash slots and no array part; the table stays on the stack as the writer's only result.
    lua_createtable(L, 0, static_cast<int>(N));
    for (size_t i = 0; i < N; ++i) conv::setNumber(L, keys[i], values[i]);
}

// Key lists: the position of a key is the index of the value that readers and writers pair with
// it.
const char* const kXY[] = {"x", "y"};
const char* const kXYZ[] = {"x", "y", "z"};
const char* const kXYZW[] = {"x", "y", "z", "w"};
const char* const kSize[] = {"width", "height"};
const char* const kRect[] = {"x", "y", "width", "height"};
const char* const kRGB[] = {"r", "g", "b"};
const char* const kRGBA[] = {"r", "g", "b", "a"};
const char* const kMaterial[] = {"density", "restitution", "friction"};
const char* const kBlend[] = {"src", "dst"};
const char* const kAffine[] = {"a", "b", "c", "d", "tx", "ty"};

}  // namespace

bool vec2FromLua(lua_State* L, int index, mg::Vec2* out, const char* funcName) {
    double v[2];
    // out is assigned only after every field is read, so a failed table check leaves it as it was.
    if (!L || !out || !readFields(L, index, funcName, kXY, v)) return false;
    *out = mg::Vec2(toFloat(v[0]), toFloat(v[1]));
    return true;
}

bool vec3FromLua(lua_State* L, int index, mg::Vec3* out, const char* funcName) {
    double v[3];
    if (!L || !out || !readFields(L, index, funcName, kXYZ, v)) return false;
    *out = mg::Vec3(toFloat(v[0]), toFloat(v[1]), toFloat(v[2]));
    return true;
}

bool vec4FromLua(lua_State* L, int index, mg::Vec4* out, const char* funcName) {
    double v[4];
    if (!L || !out || !readFields(L, index, funcName, kXYZW, v)) return false;
    *out = mg::Vec4(toFloat(v[0]), toFloat(v[1]), toFloat(v[2]), toFloat(v[3]));
    return true;
}

bool quaternionFromLua(lua_State* L, int index, mg::Quaternion* out, const char* funcName) {
    double v[4];
    if (!L || !out || !readFields(L, index, funcName, kXYZW, v)) return false;
    *out = mg::Quaternion(toFloat(v[0]), toFloat(v[1]), toFloat(v[2]), toFloat(v[3]));
    return true;
}

bool sizeFromLua(lua_State* L, int index, mg::Size* out, const char* funcName) {
    double v[2];
    if (!L || !out || !readFields(L, index, funcName, kSize, v)) return false;
    *out = mg::Size(toFloat(v[0]), toFloat(v[1]));
    return true;
}

bool rectFromLua(lua_State* L, int index, mg::Rect* out, const char* funcName) {
    double v[4];
    if (!L || !out || !readFields(L, index, funcName, kRect, v)) return false;
    *out = mg::Rect(toFloat(v[0]), toFloat(v[1]), toFloat(v[2]), toFloat(v[3]));
    return true;
}

bool color3BFromLua(lua_State* L, int index, mg::Color3B* out, const char* funcName) {
    double v[3];
    // toUInt8 wraps: 256 gives 0, 300 gives 44 and -1 gives 255.
    if (!L || !out || !readFields(L, index, funcName, kRGB, v)) return false;
    *out = mg::Color3B(toUInt8(v[0]), toUInt8(v[1]), toUInt8(v[2]));
    return true;
}

bool color4BFromLua(lua_State* L, int index, mg::Color4B* out, const char* funcName) {
    double v[4];
    if (!L || !out || !readFields(L, index, funcName, kRGBA, v)) return false;
    *out = mg::Color4B(toUInt8(v[0]), toUInt8(v[1]), toUInt8(v[2]), toUInt8(v[3]));
    return true;
}

bool color4FFromLua(lua_State* L, int index, mg::Color4F* out, const char* funcName) {
    double v[4];
    if (!L || !out || !readFields(L, index, funcName, kRGBA, v)) return false;
    *out = mg::Color4F(toFloat(v[0]), toFloat(v[1]), toFloat(v[2]), toFloat(v[3]));
    return true;
}

bool physicsMaterialFromLua(lua_State* L, int index, mg::PhysicsMaterial* out, const char* funcName) {
    double v[3];
    if (!L || !out || !readFields(L, index, funcName, kMaterial, v)) return false;
    *out = mg::PhysicsMaterial(toFloat(v[0]), toFloat(v[1]), toFloat(v[2]));
    return true;
}

bool blendFuncFromLua(lua_State* L, int index, mg::BlendFunc* out, const char* funcName) {
    double v[2];
    if (!L || !out || !readFields(L, index, funcName, kBlend, v)) return false;
    *out = mg::BlendFunc{conv::toUInt32(v[0]), conv::toUInt32(v[1])};
    return true;
}

bool affineTransformFromLua(lua_State* L, int index, mg::AffineTransform* out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    // Each pointer sits at the same position as its key in kAffine, so the loop stores every field
    // straight into out.
    float* fields[] = {&out->a, &out->b, &out->c, &out->d, &out->tx, &out->ty};
    for (size_t i = 0; i < 6; ++i) {
        conv::pushField(L, table, kAffine[i]);
        // Only nil counts as missing; a present non-number such as a table reads as 0 through
        // lua_tonumber.
        const bool missing = lua_isnil(L, -1);
        if (!missing) *fields[i] = toFloat(lua_tonumber(L, -1));
        // Popped before the early return, so a missing field still leaves the stack as it was.
        lua_pop(L, 1);
        if (missing) return false;
    }
    return true;
}

bool mat4FromLua(lua_State* L, int index, mg::Mat4* out, const char* funcName) {
    if (!L || !out || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    // lua_objlen gives the array length, so {1, ..., 17} is rejected while extra string keys do
    // not count.
    if (lua_objlen(L, table) != 16) return false;
    for (int i = 1; i <= 16; ++i) {
        lua_pushnumber(L, i);
        lua_gettable(L, table);
        tolua_Error error;
        // Each element is checked before it is read; an element that fails stores 0 rather than
        // keeping the previous matrix value.
        out->m[i - 1] = tolua_isnumber(L, -1, 0, &error) ? toFloat(tolua_tonumber(L, -1, 0)) : 0.0f;
        lua_pop(L, 1);
    }
    return true;
}

bool vec2ArrayFromLua(lua_State* L, int index, mg::Vec2** points, int* count, const char* funcName) {
    if (!L || !points || !count || !conv::checkTable(L, index, funcName)) return false;
    const int table = conv::absoluteIndex(L, index);
    // n == 0 returns true with points and count untouched.
    const int n = static_cast<int>(lua_objlen(L, table));
    if (n == 0) return true;
    // Allocated before the loop; the failure path below frees it, and only full success hands it
    // to the caller.
    auto* array = new mg::Vec2[n];
    for (int i = 1; i <= n; ++i) {
        lua_pushnumber(L, i);
        lua_gettable(L, table);
        tolua_Error error;
        if (!tolua_istable(L, -1, 0, &error)) {
            reportConversionError(L, "#ferror:", &error, funcName);
            lua_pop(L, 1);
            delete[] array;
            return false;
        }
        // The element has just been checked to be a table, so this read succeeds; its missing
        // fields become 0.
        vec2FromLua(L, lua_gettop(L), &array[i - 1], "");
        lua_pop(L, 1);
    }
    *points = array;
    *count = n;
    return true;
}

bool pointFromLua(lua_State* L, int index, mg::Vec2* out, const char*) { return vec2FromLua(L, index, out, ""); }

void vec2ToLua(lua_State* L, const mg::Vec2& v) {
    // The float members widen to double in the braced list; reading back goes through toFloat.
    if (L) writeFields(L, kXY, {v.x, v.y});
}

void vec3ToLua(lua_State* L, const mg::Vec3& v) {
    if (L) writeFields(L, kXYZ, {v.x, v.y, v.z});
}

void vec4ToLua(lua_State* L, const mg::Vec4& v) {
    if (L) writeFields(L, kXYZW, {v.x, v.y, v.z, v.w});
}

void quaternionToLua(lua_State* L, const mg::Quaternion& q) {
    if (L) writeFields(L, kXYZW, {q.x, q.y, q.z, q.w});
}

void sizeToLua(lua_State* L, const mg::Size& s) {
    if (L) writeFields(L, kSize, {s.width, s.height});
}

void rectToLua(lua_State* L, const mg::Rect& r) {
    if (L) writeFields(L, kRect, {r.origin.x, r.origin.y, r.size.width, r.size.height});
}

void color3BToLua(lua_State* L, const mg::Color3B& c) {
    // Integer-to-floating conversion is narrowing in a braced list, so the 8-bit components need
    // explicit casts, unlike float members.
    if (L) writeFields(L, kRGB, {double(c.r), double(c.g), double(c.b)});
}

void color4BToLua(lua_State* L, const mg::Color4B& c) {
    if (L) writeFields(L, kRGBA, {double(c.r), double(c.g), double(c.b), double(c.a)});
}

void color4FToLua(lua_State* L, const mg::Color4F& c) {
    if (L) writeFields(L, kRGBA, {c.r, c.g, c.b, c.a});
}

void physicsMaterialToLua(lua_State* L, const mg::PhysicsMaterial& m) {
    if (L) writeFields(L, kMaterial, {m.density, m.restitution, m.friction});
}

void blendFuncToLua(lua_State* L, const mg::BlendFunc& b) {
    if (L) writeFields(L, kBlend, {double(b.src), double(b.dst)});
}

void affineTransformToLua(lua_State* L, const mg::AffineTransform& t) {
    if (L) writeFields(L, kAffine, {t.a, t.b, t.c, t.d, t.tx, t.ty});
}

void mat4ToLua(lua_State* L, const mg::Mat4& m) {
    if (!L) return;
    // Array part sized for 16; position i + 1 holds m[i], the layout mat4FromLua reads back.
    lua_createtable(L, 16, 0);
    for (int i = 0; i < 16; ++i) {
        lua_pushnumber(L, i + 1);
        lua_pushnumber(L, m.m[i]);
        lua_rawset(L, -3);
    }
}

void vec2ArrayToLua(lua_State* L, const mg::Vec2* points, int count) {
    if (!L) return;
    // A null pointer or a negative count is treated as empty, so one table is still pushed.
    if (!points || count < 0) count = 0;
    lua_createtable(L, count, 0);
    for (int i = 0; i < count; ++i) {
        lua_pushnumber(L, i + 1);
        // The point table lands above its key, and the raw set at -3 stores it into the outer
        // table.
        vec2ToLua(L, points[i]);
        lua_rawset(L, -3);
    }
}

void pointToLua(lua_State* L, const mg::Vec2& v) { vec2ToLua(L, v); }

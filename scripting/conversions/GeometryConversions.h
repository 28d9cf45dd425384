#pragma once
// Points, sizes, rectangles, colours, materials, blend functions and
// matrices as Lua tables. Readers follow the reader contract of
// ScalarConversions.h: a table is required; a missing or non-numeric field
// reads as 0. Writers push exactly one new table filled by raw sets (nothing
// when L is null).
#include "engine/base/Types.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "engine/physics/PhysicsMaterial.h"

struct lua_State;

bool vec2FromLua(lua_State* L, int index, mg::Vec2* out, const char* funcName = "");       // x, y
bool vec3FromLua(lua_State* L, int index, mg::Vec3* out, const char* funcName = "");       // x, y, z
bool vec4FromLua(lua_State* L, int index, mg::Vec4* out, const char* funcName = "");       // x, y, z, w
bool quaternionFromLua(lua_State* L, int index, mg::Quaternion* out, const char* funcName = "");
bool sizeFromLua(lua_State* L, int index, mg::Size* out, const char* funcName = "");       // width, height
bool rectFromLua(lua_State* L, int index, mg::Rect* out, const char* funcName = "");       // x, y, width, height
// 8-bit components keep the low 8 bits of the truncated number.
bool color3BFromLua(lua_State* L, int index, mg::Color3B* out, const char* funcName = "");
bool color4BFromLua(lua_State* L, int index, mg::Color4B* out, const char* funcName = "");
bool color4FFromLua(lua_State* L, int index, mg::Color4F* out, const char* funcName = "");
bool physicsMaterialFromLua(lua_State* L, int index, mg::PhysicsMaterial* out, const char* funcName = "");
bool blendFuncFromLua(lua_State* L, int index, mg::BlendFunc* out, const char* funcName = "");  // src, dst
// a, b, c, d, tx, ty, all required: a nil field ends the read with false and
// no report, the fields before it already stored.
bool affineTransformFromLua(lua_State* L, int index, mg::AffineTransform* out, const char* funcName = "");
// An array of exactly 16 numbers (else false, no report); position i holds
// element i-1; a non-number element reads as 0.
bool mat4FromLua(lua_State* L, int index, mg::Mat4* out, const char* funcName = "");
// An array of point tables. On success with at least one point, *points is a
// new[] array of *count points that the caller delete[]s; an empty array
// leaves both untouched. A non-table element is reported (argument -1).
bool vec2ArrayFromLua(lua_State* L, int index, mg::Vec2** points, int* count, const char* funcName = "");
// vec2FromLua with an empty function name in its reports.
bool pointFromLua(lua_State* L, int index, mg::Vec2* out, const char* funcName = "");

void vec2ToLua(lua_State* L, const mg::Vec2& value);
void vec3ToLua(lua_State* L, const mg::Vec3& value);
void vec4ToLua(lua_State* L, const mg::Vec4& value);
void quaternionToLua(lua_State* L, const mg::Quaternion& value);
void sizeToLua(lua_State* L, const mg::Size& value);
void rectToLua(lua_State* L, const mg::Rect& value);
void color3BToLua(lua_State* L, const mg::Color3B& value);
void color4BToLua(lua_State* L, const mg::Color4B& value);
void color4FToLua(lua_State* L, const mg::Color4F& value);
void physicsMaterialToLua(lua_State* L, const mg::PhysicsMaterial& value);
void blendFuncToLua(lua_State* L, const mg::BlendFunc& value);
void affineTransformToLua(lua_State* L, const mg::AffineTransform& value);
void mat4ToLua(lua_State* L, const mg::Mat4& value);
// Positions 1 to count; count <= 0 gives an empty table.
void vec2ArrayToLua(lua_State* L, const mg::Vec2* points, int count);
void pointToLua(lua_State* L, const mg::Vec2& value);

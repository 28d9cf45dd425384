// Hand-written functions of the table _G.
#include <tolua++.h>

#include "engine/2d/nodes/Node.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/mg/MathBindings.h"

namespace {

using mathbind::Check;
using mathbind::checked;

}  // namespace

int lua_mg_mat4_getInversed(lua_State* L) {
    mg::Mat4 m;
    if (!checked(L, "mat4_getInversed", 1, {Check::Table}) || !mat4FromLua(L, 1, &m)) return 0;
    mat4ToLua(L, m.getInversed());
    return 1;
}

int lua_mg_mat4_transformVector(lua_State* L) {
    const char* const name = "mat4_transformVector";
    mg::Mat4 m;
    switch (lua_gettop(L)) {
        case 3: {
            mg::Vec4 v, dst;
            if (!checked(L, name, 1, {Check::Table, Check::Table, Check::Table}) || !mat4FromLua(L, 1, &m) ||
                !vec4FromLua(L, 2, &v) || !vec4FromLua(L, 3, &dst))
                return 0;
            m.transformVector(v, &dst);
            vec4ToLua(L, dst);
            return 1;
        }
        case 6: {
            mg::Vec3 dst;
            if (!checked(L, name, 1,
                         {Check::Table, Check::Number, Check::Number, Check::Number, Check::Number, Check::Table}) ||
                !mat4FromLua(L, 1, &m))
                return 0;
            const auto number = [L](int index) { return static_cast<float>(tolua_tonumber(L, index, 0)); };
            const float x = number(2), y = number(3), z = number(4), w = number(5);
            if (!vec3FromLua(L, 6, &dst)) return 0;
            m.transformVector(x, y, z, w, &dst);
            vec3ToLua(L, dst);
            return 1;
        }
        default: return 0;
    }
}

int lua_mg_mat4_decompose(lua_State* L) {
    mg::Mat4 m;
    if (!checked(L, "mat4_decompose", 1, {Check::Table, Check::TableOrNil, Check::TableOrNil, Check::TableOrNil}) ||
        !mat4FromLua(L, 1, &m))
        return 0;
    const bool wantScale = lua_istable(L, 2), wantRotation = lua_istable(L, 3), wantTranslation = lua_istable(L, 4);
    if (!wantScale && !wantRotation && !wantTranslation) return 0;
    mg::Vec3 scale, translation;
    mg::Quaternion rotation;
    if ((wantScale && !vec3FromLua(L, 2, &scale)) || (wantRotation && !quaternionFromLua(L, 3, &rotation)) ||
        (wantTranslation && !vec3FromLua(L, 4, &translation)))
        return 0;
    m.decompose(wantScale ? &scale : nullptr, wantRotation ? &rotation : nullptr,
                wantTranslation ? &translation : nullptr);
    lua_newtable(L);
    if (wantScale) {
        vec3ToLua(L, scale);
        lua_setfield(L, -2, "scale");
    }
    if (wantRotation) {
        quaternionToLua(L, rotation);
        lua_setfield(L, -2, "rotation");
    }
    if (wantTranslation) {
        vec3ToLua(L, translation);
        lua_setfield(L, -2, "translation");
    }
    return 1;
}

int lua_mg_mat4_multiply(lua_State* L) {
    mg::Mat4 a, b;
    if (!checked(L, "mat4_multiply", 1, {Check::Table, Check::Table}) || !mat4FromLua(L, 1, &a) ||
        !mat4FromLua(L, 2, &b))
        return 0;
    mat4ToLua(L, a * b);
    return 1;
}

int lua_mg_vec3_cross(lua_State* L) {
    const char* const name = "MathUtil_gcrossVec3";
    mg::Vec3 a, b, dst;
    switch (lua_gettop(L)) {
        case 2:
            if (!checked(L, name, 1, {Check::Table, Check::Table}) || !vec3FromLua(L, 1, &a) || !vec3FromLua(L, 2, &b))
                return 0;
            vec3ToLua(L, a.cross(b));
            return 1;
        case 3:
            if (!checked(L, name, 1, {Check::Table, Check::Table, Check::Table}) || !vec3FromLua(L, 1, &a) ||
                !vec3FromLua(L, 2, &b) || !vec3FromLua(L, 3, &dst))
                return 0;
            dst = a.cross(b);
            vec3ToLua(L, dst);
            return 1;
        default: return 0;
    }
}

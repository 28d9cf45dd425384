// Hand-written functions of the table _G.
#include <tolua++.h>

#include "engine/2d/nodes/Node.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/mg/MathBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mathbind::Check;
using mathbind::checked;
using mgbind::HandCall;

}  // namespace

int lua_mg_mat4_getInversed(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_mat4_getInversed);
    mg::Mat4 m;
    // The table check runs first, so a non-table reports through checked under the function's
    // name. A table that mat4FromLua can't read gives no results.
    if (!checked(L, call.name(), 1, {Check::Table}) || !mat4FromLua(L, 1, &m)) return call.results(0);
    mat4ToLua(L, m.getInversed());
    return call.results(1);
}

int lua_mg_mat4_transformVector(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_mat4_transformVector);
    const char* const name = call.name();
    mg::Mat4 m;
    // The form is chosen by argument count. With 3, the arguments are a matrix, a Vec4 and a Vec4
    // destination. With 6, they are a matrix, x, y, z, w and a Vec3 destination. Any other count
    // answers nothing.
    switch (lua_gettop(L)) {
        case 3: {
            mg::Vec4 v, dst;
            if (!checked(L, name, 1, {Check::Table, Check::Table, Check::Table}) || !mat4FromLua(L, 1, &m) ||
                !vec4FromLua(L, 2, &v) || !vec4FromLua(L, 3, &dst))
                return call.results(0);
            // dst is first read from argument 3 and then handed to transformVector. The dst the
            // transform leaves is what goes back.
            m.transformVector(v, &dst);
            vec4ToLua(L, dst);
            return call.results(1);
        }
        case 6: {
            mg::Vec3 dst;
            if (!checked(L, name, 1,
                         {Check::Table, Check::Number, Check::Number, Check::Number, Check::Number, Check::Table}) ||
                !mat4FromLua(L, 1, &m))
                return call.results(0);
            const auto number = [L](int index) { return static_cast<float>(tolua_tonumber(L, index, 0)); };
            // The four numbers are read only after checked has confirmed they are numbers.
            const float x = number(2), y = number(3), z = number(4), w = number(5);
            // The destination table is read last. A table that doesn't convert answers nothing
            // before any transform is done.
            if (!vec3FromLua(L, 6, &dst)) return call.results(0);
            m.transformVector(x, y, z, w, &dst);
            vec3ToLua(L, dst);
            return call.results(1);
        }
        default: return call.results(0);
    }
}

int lua_mg_mat4_decompose(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_mat4_decompose);
    mg::Mat4 m;
    if (!checked(L, call.name(), 1, {Check::Table, Check::TableOrNil, Check::TableOrNil, Check::TableOrNil}) ||
        !mat4FromLua(L, 1, &m))
        return call.results(0);
    // A part is wanted only when its argument is a table; nil or absence skips it. With none
    // wanted, nothing is decomposed and no result is pushed.
    const bool wantScale = lua_istable(L, 2), wantRotation = lua_istable(L, 3), wantTranslation = lua_istable(L, 4);
    if (!wantScale && !wantRotation && !wantTranslation) return call.results(0);
    mg::Vec3 scale, translation;
    mg::Quaternion rotation;
    // Each wanted table must also convert to its type, otherwise the call answers nothing.
    if ((wantScale && !vec3FromLua(L, 2, &scale)) || (wantRotation && !quaternionFromLua(L, 3, &rotation)) ||
        (wantTranslation && !vec3FromLua(L, 4, &translation)))
        return call.results(0);
    m.decompose(wantScale ? &scale : nullptr, wantRotation ? &rotation : nullptr,
                wantTranslation ? &translation : nullptr);
    // The result is one table holding only the wanted parts under the keys scale, rotation and
    // translation. Wanting only rotation, for example, gives a table with just a rotation field.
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
    return call.results(1);
}

int lua_mg_mat4_multiply(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_mat4_multiply);
    mg::Mat4 a, b;
    if (!checked(L, call.name(), 1, {Check::Table, Check::Table}) || !mat4FromLua(L, 1, &a) ||
        !mat4FromLua(L, 2, &b))
        return call.results(0);
    // a is on the left of the product, so multiply(a, b) and multiply(b, a) generally differ.
    mat4ToLua(L, a * b);
    return call.results(1);
}

int lua_mg_vec3_cross(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_vec3_cross);
    const char* const name = call.name();
    mg::Vec3 a, b, dst;
    // Two or three arguments are accepted. A third is a destination table that must convert, but
    // its values are replaced by the cross product. Any other count answers nothing.
    switch (lua_gettop(L)) {
        case 2:
            if (!checked(L, name, 1, {Check::Table, Check::Table}) || !vec3FromLua(L, 1, &a) || !vec3FromLua(L, 2, &b))
                return call.results(0);
            // For example, (1, 0, 0) cross (0, 1, 0) gives (0, 0, 1).
            vec3ToLua(L, a.cross(b));
            return call.results(1);
        case 3:
            if (!checked(L, name, 1, {Check::Table, Check::Table, Check::Table}) || !vec3FromLua(L, 1, &a) ||
                !vec3FromLua(L, 2, &b) || !vec3FromLua(L, 3, &dst))
                return call.results(0);
            dst = a.cross(b);
            vec3ToLua(L, dst);
            return call.results(1);
        default: return call.results(0);
    }
}

// The global math functions on plain tables, and the mg.utils screen capture
// and search for descendants by name.
#include <tolua++.h>

#include <initializer_list>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Utils.h"
#include "engine/base/Vector.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/LuaStack.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/support/BindingSupport.h"

namespace {

// The kinds of argument test that checked() can run. Text goes through mgbind::isText, Node also
// refuses nil, TableOrNil accepts nil or a table, and Function uses toluafix_check_function with
// the "LUA_FUNCTION" type name.
enum class Check { Table, Number, String, Text, Node, TableOrNil, Function };

// tolua++'s checks of arguments first..first+count-1, in order; the first
// that fails raises "#ferror in function '<name>'." with its record.
bool checked(lua_State* L, const char* name, int first, std::initializer_list<Check> checks) {
    // index moves forward by one for each check, so the k-th entry of checks tests argument
    // first+k. For example, first = 1 with {Table, Node, Text} tests arguments 1, 2 and 3.
    int index = first;
    for (Check check : checks) {
        tolua_Error error;
        bool ok = false;
        switch (check) {
            case Check::Table: ok = tolua_istable(L, index, 0, &error); break;
            case Check::Number: ok = tolua_isnumber(L, index, 0, &error); break;
            case Check::String: ok = tolua_isstring(L, index, 0, &error); break;
            case Check::Text: ok = mgbind::isText(L, index, &error); break;
            case Check::Node:
                ok = tolua_isusertype(L, index, "mg.Node", 0, &error);
                if (ok && lua_isnil(L, index)) {  // passes tolua++'s check, refused here
                    ok = false;
                    // Fills the error record by hand with this argument's index, array flag 0 and
                    // the expected type, because tolua++ recorded no failure for a nil value.
                    error = {index, 0, "mg.Node"};
                }
                break;
            case Check::TableOrNil: ok = lua_isnil(L, index) || tolua_istable(L, index, 0, &error); break;
            case Check::Function: ok = toluafix_check_function(L, index, "LUA_FUNCTION", 0, &error); break;
        }
        // The first failing argument stops the loop, so later arguments are never tested. Every
        // caller treats false as a reason to return 0 results.
        if (!ok) {
            mgbind::raiseFerror(L, name, &error);
            return false;
        }
        ++index;
    }
    return true;
}

}  // namespace

int lua_mg_mat4_getInversed(lua_State* L) {
    mg::Mat4 m;
    // Takes exactly one table. If mat4FromLua fails, the function also returns 0 results. On
    // success the inverse is pushed as a new table.
    if (!checked(L, "mat4_getInversed", 1, {Check::Table}) || !mat4FromLua(L, 1, &m)) return 0;
    mat4ToLua(L, m.getInversed());
    return 1;
}

int lua_mg_mat4_transformVector(lua_State* L) {
    const char* const name = "mat4_transformVector";
    mg::Mat4 m;
    // The argument count picks the overload. With 3 arguments the form is (matrix, Vec4,
    // destination Vec4). With 6 it is (matrix, x, y, z, w, destination Vec3). Any other count
    // returns no results and raises no error.
    switch (lua_gettop(L)) {
        case 3: {
            mg::Vec4 v, dst;
            if (!checked(L, name, 1, {Check::Table, Check::Table, Check::Table}) || !mat4FromLua(L, 1, &m) ||
                !vec4FromLua(L, 2, &v) || !vec4FromLua(L, 3, &dst))
                return 0;
            // The destination read from argument 3 only seeds dst before transformVector writes
            // into it. The result comes back as the return value.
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
            // Each value is read as a double and narrowed to float. checked() has already proved
            // that arguments 2 to 5 are numbers.
            const auto number = [L](int index) { return static_cast<float>(tolua_tonumber(L, index, 0)); };
            const float x = number(2), y = number(3), z = number(4), w = number(5);
            // The destination table is read after the four numbers. Its contents are overwritten
            // by transformVector.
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
    // An argument asks for a part only when it is a table, so nil or a missing argument skips that
    // part. For example, decompose(m, nil, {}) returns only the rotation.
    const bool wantScale = lua_istable(L, 2), wantRotation = lua_istable(L, 3), wantTranslation = lua_istable(L, 4);
    // When no part is asked for, the function returns nothing rather than an empty table.
    if (!wantScale && !wantRotation && !wantTranslation) return 0;
    mg::Vec3 scale, translation;
    mg::Quaternion rotation;
    if ((wantScale && !vec3FromLua(L, 2, &scale)) || (wantRotation && !quaternionFromLua(L, 3, &rotation)) ||
        (wantTranslation && !vec3FromLua(L, 4, &translation)))
        return 0;
    // A part that was not asked for gets nullptr, so decompose leaves it unfilled.
    m.decompose(wantScale ? &scale : nullptr, wantRotation ? &rotation : nullptr,
                wantTranslation ? &translation : nullptr);
    // The result holds only the fields asked for. For example, decompose(m, {}, nil, {}) yields
    // {scale = ..., translation = ...}.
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
    // The product is a * b in the order the arguments were given, as Mat4's operator* defines it.
    mat4ToLua(L, a * b);
    return 1;
}

int lua_mg_vec3_cross(lua_State* L) {
    const char* const name = "MathUtil_gcrossVec3";
    mg::Vec3 a, b, dst;
    // Takes two or three tables. With three, the third only receives the cross product, which is
    // also returned. Any other count returns nothing.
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

int lua_mg_utils_findChildren(lua_State* L) {
    // Argument 1 is the mg.utils table of a colon call, argument 2 the node to search, and
    // argument 3 the name text.
    if (!checked(L, "tolua_mg_utils_findChildren", 1, {Check::Table, Check::Node, Check::Text})) return 0;
    auto* node = static_cast<mg::Node*>(tolua_tousertype(L, 2, nullptr));
    lua_newtable(L);
    // A null node pointer still yields one result, the empty table.
    if (!node) return 1;
    mg::Vector<mg::Node*> found;
    // The callback returns false so that enumeration continues to the end. Every match is
    // collected first and pushed afterwards.
    node->enumerateChildren(lua_tostring(L, 3), [&found](mg::Node* child) {
        found.pushBack(child);
        return false;
    });
    int index = 1;
    for (mg::Node* child : found) {
        // Each child is pushed as mg.Node under its _ID and _luaID. Table indices run 1, 2, 3 and
        // so on.
        toluafix_push_object(L, static_cast<int>(child->_ID), &child->_luaID, child, "mg.Node");
        lua_rawseti(L, -2, index++);
    }
    return 1;
}


// mg.utils:captureScreen(func, fileName): func(succeeded, outputFile) once, on
// a later frame, after the screen is written to the file.
int lua_mg_utils_captureScreen(lua_State* L) {
    if (!checked(L, "tolua_mg_utils_captureScreen", 1, {Check::Table, Check::Function, Check::String})) return 0;
    // The Lua function in argument 2 is stored and wrapped. The callback lambda holds its own copy
    // of the LuaHandlerRef pointer.
    auto handler = mg::LuaHandlerRef::create(toluafix_store_function(L, 2, 0));
    const std::string fileName = tolua_tocppstring(L, 3, "");
    mg::utils::captureScreen(
        [handler](bool succeeded, const std::string& outputFile) {
            // The callback runs on the engine's global stack, not on the L of this call, which may
            // be gone by then.
            mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
            stack->pushBoolValue(succeeded);
            stack->pushTextWithLength(outputFile.data(), outputFile.size());
            // Passes the two values pushed just before it, the success flag and the file name.
            handler->callOnce(2);
        },
        fileName);
    // Returns no results at once. The outcome reaches Lua only through the handler.
    return 0;
}

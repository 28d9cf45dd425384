// Hand-written functions of the table _G.
#include <tolua++.h>

#include "engine/deprecated/kmGL.h"
#include "scripting/auto/lua_deprecated_auto.h"
#include "scripting/auto/lua_deprecated_auto_texts.h"
#include "scripting/auto/lua_oldlabels_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/manual/deprecated/OldStyleCall.h"

namespace {

using Form = OldStyleCall::Form;

}  // namespace

// ---- kmGL ----

int lua_mg_kmGLPushMatrix(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_kmGLPushMatrix);
    // Any argument raises the report before the matrix stack is touched.
    call.requireArgs({});
    mg::kmGLPushMatrix();
    return call.results(0);
}

int lua_mg_kmGLPopMatrix(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_kmGLPopMatrix);
    call.requireArgs({});
    mg::kmGLPopMatrix();
    return call.results(0);
}

int lua_mg_kmGLTranslatef(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_kmGLTranslatef);
    call.requireArgs({{Form::Number}, {Form::Number}, {Form::Number}});
    // Each number is narrowed to float before the translation is applied.
    mg::kmGLTranslatef(static_cast<float>(call.number(1)), static_cast<float>(call.number(2)),
                       static_cast<float>(call.number(3)));
    return call.results(0);
}

// The matrix's elements from table[1] to table[16]; later entries are not read.
int lua_mg_kmGLLoadMatrix(lua_State* L) {
    OldStyleCall call(L, mgtext::lua_mg_kmGLLoadMatrix);
    call.requireArgs({{Form::Table}});
    mg::Mat4 matrix;
    // lua_objlen counts the array part up to a border, so a table of 10 numbers fills m[0] to m[9]
    // and leaves the rest as mg::Mat4's default-constructed values.
    const size_t length = lua_objlen(L, 1);
    const int count = static_cast<int>(length < 16 ? length : 16);
    for (int i = 1; i <= count; ++i) {
        lua_pushinteger(L, i);
        lua_gettable(L, 1);
        tolua_Error error;
        // A non-number element is popped and then reported through failByLuaName, so no matrix is
        // loaded.
        if (!tolua_isnumber(L, -1, 0, &error)) {
            lua_pop(L, 1);
            return call.failByLuaName(&error);
        }
        // Element i of the table goes to m[i-1], so table[1] is m[0].
        matrix.m[i - 1] = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    mg::kmGLLoadMatrix(matrix);
    return call.results(0);
}

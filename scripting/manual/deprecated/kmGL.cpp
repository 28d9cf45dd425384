// Hand-written functions of the table _G.
#include <tolua++.h>

#include "engine/deprecated/kmGL.h"
#include "scripting/auto/lua_deprecated_auto.h"
#include "scripting/auto/lua_oldlabels_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/manual/mg/OldStyleCall.h"

namespace {

using Form = OldStyleCall::Form;

}  // namespace

// ---- kmGL ----

int lua_mg_kmGLPushMatrix(lua_State* L) {
    OldStyleCall(L, nullptr, "kmGLPushMatrix").requireArgs({});
    mg::kmGLPushMatrix();
    return 0;
}

int lua_mg_kmGLPopMatrix(lua_State* L) {
    OldStyleCall(L, nullptr, "kmGLPopMatrix").requireArgs({});
    mg::kmGLPopMatrix();
    return 0;
}

int lua_mg_kmGLTranslatef(lua_State* L) {
    OldStyleCall call(L, nullptr, "kmGLTranslatef");
    call.requireArgs({{Form::Number}, {Form::Number}, {Form::Number}});
    mg::kmGLTranslatef(static_cast<float>(call.number(1)), static_cast<float>(call.number(2)),
                       static_cast<float>(call.number(3)));
    return 0;
}

// The matrix's elements from table[1] to table[16]; later entries are not read.
int lua_mg_kmGLLoadMatrix(lua_State* L) {
    OldStyleCall call(L, nullptr, "kmGLLoadMatrix");
    call.requireArgs({{Form::Table}});
    mg::Mat4 matrix;
    const size_t length = lua_objlen(L, 1);
    const int count = static_cast<int>(length < 16 ? length : 16);
    for (int i = 1; i <= count; ++i) {
        lua_pushinteger(L, i);
        lua_gettable(L, 1);
        tolua_Error error;
        if (!tolua_isnumber(L, -1, 0, &error)) {
            lua_pop(L, 1);
            tolua_error(L, "#ferror in function 'kmGLLoadMatrix'.", &error);
            return 0;
        }
        matrix.m[i - 1] = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    mg::kmGLLoadMatrix(matrix);
    return 0;
}

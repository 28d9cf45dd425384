// The old-style API: the global classes MGPoint, MGRect and MGSize, whose
// constructors answer plain tables, the registration of every old-style
// class and of the old labels, the kmGL functions, and the tolua.cast that
// takes bare engine class names.
#include <tolua++.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/deprecated/kmGL.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/base/Log.h"
#include "scripting/auto/lua_deprecated_auto.h"
#include "scripting/auto/lua_oldlabels_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/manual/mg/OldStyleCall.h"
#include "scripting/support/BindingSupport.h"

namespace {

using Form = OldStyleCall::Form;

// ---- value classes ----

// The constructor of a value class: numbers of the full form read through
// single precision, else the fallback form's zero value. The fallback's own
// check reports, naming "new" whatever name the script called.
template <class Value, int Count, void (*Write)(lua_State*, const Value&)>
int constructValue(lua_State* L, const char* className) {
    static_assert(Count == 2 || Count == 4, "a value of two or four numbers");
    OldStyleCall full(L, className, "new");
    bool ok = false;
    if (Count == 2) {
        ok = full.checkStatic(className, {{Form::Number}, {Form::Number}});
    } else {
        ok = full.checkStatic(className, {{Form::Number}, {Form::Number}, {Form::Number}, {Form::Number}});
    }
    if (!ok) {
        OldStyleCall fallback(L, className, "new");
        fallback.requireStatic(className, {});
        Write(L, Value());
        return 1;
    }
    float f[4] = {};
    for (int i = 0; i < Count; ++i) f[i] = static_cast<float>(full.number(i + 2));
    if constexpr (std::is_same<Value, mg::Rect>::value) {
        Write(L, Value(f[0], f[1], f[2], f[3]));
    } else {
        Write(L, Value(f[0], f[1]));
    }
    return 1;
}

// Lua owns a MGPoint userdata only when a script cast something to it and
// took ownership; any other value (the class table is open to scripts) is
// left alone.
int collectPoint(lua_State* L) {
    delete static_cast<mg::Vec2*>(mgbind::takeOwned(L, "MGPoint"));
    return 0;
}

// The global old-style classes, in registration order. They write no
// entries in the type-name maps.
struct OldClass {
    const char* name;
    const char* base;
    lua_CFunction collector;
    void (*rows)(lua_State*);
};
const OldClass kOldClasses[] = {
    {"MGPoint", "", collectPoint, lua_mg_MGPoint_manual_rows},
    {"MGRect", "", nullptr, lua_mg_MGRect_manual_rows},
    {"MGSize", "", nullptr, lua_mg_MGSize_manual_rows},
    {"MGArray", "MGObject", nullptr, lua_mg_MGArray_manual_rows},
    {"MGString", "mg.Ref", nullptr, lua_mg_MGString_manual_rows},
};

// ---- cast ----

const char* const kOldNames[] = {"MGBAnimationManager", "MGString", "MGPoint", "MGRect", "MGSize", "MGArray"};

bool shortened(const char* name) {
    if (std::strncmp(name, "MG", 2) != 0) return false;
    for (const char* old : kOldNames) {
        if (std::strstr(name, old)) return false;
    }
    return true;
}

// Argument 1 as a raw pointer or a typed object; null when there is none.
void* castObject(lua_State* L) {
    if (lua_type(L, 1) == LUA_TLIGHTUSERDATA) return lua_touserdata(L, 1);
    return tolua_tousertype(L, 1, nullptr);
}

}  // namespace

// ---- value classes ----

int lua_mg_MGPoint_new(lua_State* L) { return constructValue<mg::Vec2, 2, vec2ToLua>(L, "MGPoint"); }
int lua_mg_MGRect_new(lua_State* L) { return constructValue<mg::Rect, 4, rectToLua>(L, "MGRect"); }
int lua_mg_MGSize_new(lua_State* L) { return constructValue<mg::Size, 2, sizeToLua>(L, "MGSize"); }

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

// ---- cast ----

int lua_mg_deprecated_cast(lua_State* L) {
    const int nameType = lua_type(L, 2);
    if (nameType != LUA_TSTRING && nameType != LUA_TNUMBER) {
        lua_pushnil(L);
        return 1;
    }
    const std::string name = tolua_tostring(L, 2, "");
    if (shortened(name.c_str())) {
        tolua_pushusertype_flagged(L, castObject(L), name.size() > 2 ? name.c_str() + 2 : nullptr, 0);
        return 1;
    }
    auto found = luaTypeNameByClassName.find(name);
    if (found != luaTypeNameByClassName.end()) {
        mg::log("Cast name %s doesn't include modular name which it belongs to,please add the modular name",
                name.c_str());
        lua_pushstring(L, found->second.c_str());
        lua_replace(L, 2);
    }
    tolua_pushusertype_flagged(L, castObject(L), tolua_tostring(L, 2, nullptr), 0);
    return 1;
}

// ---- registration ----

int lua_mg_deprecated_register_module(lua_State* L) {
    tolua_open(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    for (const OldClass& c : kOldClasses) {
        tolua_usertype(L, c.name);
        tolua_cclass(L, c.name, c.name, c.base, c.collector);
        c.rows(L);
    }
    lua_mg_LabelBMFont_register(L);
    lua_mg_LabelTTF_register(L);
    lua_mg_kmGL_register(L);
    tolua_endmodule(L);
    return 0;
}

int lua_mg_deprecated_manual_register_module(lua_State* L) {
    if (!L) return 0;
    lua_getglobal(L, "_G");
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "tolua");
        if (lua_istable(L, -1)) tolua_function(L, "cast", lua_mg_deprecated_cast);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return 0;
}

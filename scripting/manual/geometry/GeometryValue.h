#pragma once
// What the value classes of the geometry module (mg.AABB, mg.OBB, mg.Ray)
// share: values that scripts own, with their vectors as variables (read as
// copies). Arrays of points cross only as tables: a "mg.Vec3" argument can be
// nothing but nil, and no engine call is made for a missing box or array.
#include <tolua++.h>

#include <typeindex>

#include "engine/math/OBB.h"
#include "scripting/conversions/LuaBasicConversions.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/support/BindingSupport.h"
#include "scripting/support/HandCall.h"

namespace geombind {

using mg::Mat4;
using mg::OBB;
using mg::Vec3;

// An ordinary function's object, after the type, object and count checks.
template <class T>
T* selfWithCount(const mgbind::HandCall& call, int expected) {
    auto self = call.object<T>();
    if (call.argc() != expected) call.wrongCount(mgbind::kInstance, expected);
    return self;
}

template <class T>
int pushOwned(const mgbind::HandCall& call, T* object) {
    mgbind::pushPlainNew(call.state(), object, call.text().luaType, true);
    return call.results(1);
}

template <class T>
int collect(lua_State* L, const char* luaType) {
    delete static_cast<T*>(mgbind::takeOwned(L, luaType));
    return 0;
}

// "new" of a class made from two vectors or by default.
template <class T>
int newFromTwoVectors(lua_State* L, const mgbind::FunctionText& text) {
    const mgbind::HandCall call(L, text);
    if (call.argc() == 2) {
        Vec3 first, second;
        if (vec3FromLua(L, 2, &first, call.label()) && vec3FromLua(L, 3, &second, call.label()))
            return pushOwned(call, new T(first, second));
    }
    if (call.argc() != 0) return call.wrongCount(mgbind::kInstance, 0);
    return pushOwned(call, new T());
}

// "set" of a class set from two vectors.
template <class T>
int setFromTwoVectors(lua_State* L, const mgbind::FunctionText& text) {
    const mgbind::HandCall call(L, text);
    T* self = selfWithCount<T>(call, 2);
    Vec3 first, second;
    const bool ok = vec3FromLua(L, 2, &first, call.label());
    if (vec3FromLua(L, 3, &second, call.label()) && ok) self->set(first, second);
    return call.results(0);
}

template <class T>
int transform(lua_State* L, const mgbind::FunctionText& text) {
    const mgbind::HandCall call(L, text);
    T* self = selfWithCount<T>(call, 1);
    Mat4 mat;
    if (mat4FromLua(L, 2, &mat, call.label())) self->transform(mat);
    return call.results(0);
}

template <class T>
int containPoint(lua_State* L, const mgbind::FunctionText& text) {
    const mgbind::HandCall call(L, text);
    T* self = selfWithCount<T>(call, 1);
    Vec3 point;
    if (!vec3FromLua(L, 2, &point, call.label())) return call.results(0);
    tolua_pushboolean(L, self->containPoint(point));
    return call.results(1);
}

// intersects of an oriented box and of a ray: another oriented box.
template <class T>
int intersects(lua_State* L, const mgbind::FunctionText& text) {
    const mgbind::HandCall call(L, text);
    auto self = call.self<T>();
    if (call.argc() != 1) return call.wrongCount(mgbind::kInstance, 1);
    OBB* other = nullptr;
    if (!luaval_to_object<OBB>(L, 2, "mg.OBB", &other) || !other) return call.results(0);
    tolua_pushboolean(L, self->intersects(*other));
    return call.results(1);
}

// The vector variables: a getter pushes a copy; a setter takes one table.
template <class T>
int getVector(lua_State* L, const mgbind::FunctionText& text, Vec3 T::*member) {
    const mgbind::HandCall call(L, text);
    vec3ToLua(L, call.self<T>()->*member);
    return call.results(1);
}

template <class T>
int setVector(lua_State* L, const mgbind::FunctionText& text, Vec3 T::*member) {
    const mgbind::HandCall call(L, text);
    auto self = call.self<T>();
    if (call.argc() != 1) return call.results(0);
    tolua_Error error;
    call.check(tolua_istable(L, 2, 0, &error), &error);
    vec3FromLua(L, 2, &(self->*member), "");
    return call.results(0);
}

// The class with its collector and variables (set by the declarations'
// registration of them), then its functions.
template <class T>
int registerValueClass(lua_State* L, const char* name, const char* luaType, lua_CFunction collector,
                       void (*variables)(lua_State*), void (*functions)(lua_State*)) {
    tolua_usertype(L, luaType);
    tolua_cclass(L, name, luaType, "", collector);
    tolua_beginmodule(L, name);
    variables(L);
    tolua_endmodule(L);
    functions(L);
    luaTypeNameByTypeId[std::type_index(typeid(T))] = luaType;
    luaTypeNameByClassName[name] = luaType;
    return 1;
}

}  // namespace geombind

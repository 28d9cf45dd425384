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

namespace geombind {

using mg::Mat4;
using mg::OBB;
using mg::Vec3;

inline int argumentCount(lua_State* L) { return lua_gettop(L) - 1; }

// An ordinary function's object, after the type, object and count checks.
template <class T>
T* selfWithCount(lua_State* L, const char* luaType, const char* fn, const char* label, int expected) {
    auto* self = static_cast<T*>(mgbind::self(L, luaType, fn));
    const int argc = argumentCount(L);
    if (argc != expected) mgbind::wrongCount(L, mgbind::kInstance, label, argc, expected);
    return self;
}

template <class T>
int pushOwned(lua_State* L, T* object, const char* luaType) {
    mgbind::pushPlainNew(L, object, luaType, true);
    return 1;
}

template <class T>
int collect(lua_State* L, const char* luaType) {
    delete static_cast<T*>(mgbind::takeOwned(L, luaType));
    return 0;
}

// "new" of a class made from two vectors or by default.
template <class T>
int newFromTwoVectors(lua_State* L, const char* luaType, const char* label) {
    const int argc = argumentCount(L);
    if (argc == 2) {
        Vec3 first, second;
        if (vec3FromLua(L, 2, &first, label) && vec3FromLua(L, 3, &second, label))
            return pushOwned(L, new T(first, second), luaType);
    }
    if (argc != 0) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 0);
    return pushOwned(L, new T(), luaType);
}

// "set" of a class set from two vectors.
template <class T>
int setFromTwoVectors(lua_State* L, const char* luaType, const char* fn, const char* label) {
    T* self = selfWithCount<T>(L, luaType, fn, label, 2);
    Vec3 first, second;
    const bool ok = vec3FromLua(L, 2, &first, label);
    if (vec3FromLua(L, 3, &second, label) && ok) self->set(first, second);
    return 0;
}

template <class T>
int transform(lua_State* L, const char* luaType, const char* fn, const char* label) {
    T* self = selfWithCount<T>(L, luaType, fn, label, 1);
    Mat4 mat;
    if (mat4FromLua(L, 2, &mat, label)) self->transform(mat);
    return 0;
}

template <class T>
int containPoint(lua_State* L, const char* luaType, const char* fn, const char* label) {
    T* self = selfWithCount<T>(L, luaType, fn, label, 1);
    Vec3 point;
    if (!vec3FromLua(L, 2, &point, label)) return 0;
    tolua_pushboolean(L, self->containPoint(point));
    return 1;
}

// intersects of an oriented box and of a ray: another oriented box.
template <class T>
int intersects(lua_State* L, const char* luaType, const char* fn, const char* label) {
    auto* self = static_cast<T*>(mgbind::handSelf(L, luaType, fn));
    const int argc = argumentCount(L);
    if (argc != 1) return mgbind::wrongCount(L, mgbind::kInstance, label, argc, 1);
    OBB* other = nullptr;
    if (!luaval_to_object<OBB>(L, 2, "mg.OBB", &other) || !other) return 0;
    tolua_pushboolean(L, self->intersects(*other));
    return 1;
}


// The vector variables: a getter pushes a copy; a setter takes one table.
template <class T>
int getVector(lua_State* L, const char* luaType, const char* fn, Vec3 T::*member) {
    vec3ToLua(L, static_cast<T*>(mgbind::handSelf(L, luaType, fn))->*member);
    return 1;
}

template <class T>
int setVector(lua_State* L, const char* luaType, const char* fn, Vec3 T::*member) {
    auto* self = static_cast<T*>(mgbind::handSelf(L, luaType, fn));
    if (argumentCount(L) != 1) return 0;
    tolua_Error error;
    if (!tolua_istable(L, 2, 0, &error)) return mgbind::ferror(L, fn, &error);
    vec3FromLua(L, 2, &(self->*member), "");
    return 0;
}

struct Variable {
    const char* name;
    lua_CFunction get;
    lua_CFunction set;
};

// The class with its collector and variables, then its functions.
template <class T, size_t N>
int registerValueClass(lua_State* L, const char* name, const char* luaType, lua_CFunction collector,
                       const Variable (&variables)[N], void (*functions)(lua_State*)) {
    tolua_usertype(L, luaType);
    tolua_cclass(L, name, luaType, "", collector);
    tolua_beginmodule(L, name);
    for (const Variable& variable : variables) tolua_variable(L, variable.name, variable.get, variable.set);
    tolua_endmodule(L);
    functions(L);
    luaTypeNameByTypeId[std::type_index(typeid(T))] = luaType;
    luaTypeNameByClassName[name] = luaType;
    return 1;
}

}  // namespace geombind

// The getter and setter of a vector variable of a geometry class.
#define MG_VECTOR_VARIABLE(Class, name)                                                                           \
    int lua_mg_3d_get_##Class##_##name(lua_State* L) {                                                            \
        return geombind::getVector<Class>(L, "mg." #Class, "lua_mg_3d_get_" #Class "_" #name, &Class::_##name);  \
    }                                                                                                             \
    int lua_mg_3d_set_##Class##_##name(lua_State* L) {                                                            \
        return geombind::setVector<Class>(L, "mg." #Class, "lua_mg_3d_set_" #Class "_" #name, &Class::_##name);  \
    }

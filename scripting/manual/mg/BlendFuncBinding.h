#pragma once
// The setBlendFunc of the classes with a blend function: two numbers after
// the object are the old form, logged as such; any other call goes to the
// class's generated setBlendFunc, which reads a {src, dst} table.
#include <tolua++.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "scripting/conversions/LuaBasicConversions.h"

namespace mgbind {

// Logs the old form and sets {src, dst} from arguments 2 and 3 on the object
// when both read; answers whether it did.
template <class T>
bool setBlendFuncNumbers(lua_State* L, const char* luaType, T* object) {
    mg::log("setBlendFunc of %s will deprecate two int parameter form,please pass a table like {src = xx, dst = xx} "
            "as a parameter",
            luaType);
    const std::string label = std::string(luaType) + ":setBlendFunc";
    int src = 0, dst = 0;
    if (!int32FromLua(L, 2, &src, label.c_str()) || !int32FromLua(L, 3, &dst, label.c_str())) return false;
    object->setBlendFunc({static_cast<unsigned int>(src), static_cast<unsigned int>(dst)});
    return true;
}

// The two-number form: sets {src, dst} on the object and returns nothing. A
// nil or destroyed object is refused with "invalid 'cobj'" before anything
// is read or set.
template <class T>
int setBlendFuncFromNumbers(lua_State* L, const char* luaType) {
    if (!L || !luaType || !*luaType) return 0;
    tolua_Error error;
    if (!tolua_isusertype(L, 1, luaType, 0, &error)) {
        tolua_error(L, "#ferror in function 'tolua_mg_setBlendFunc'.", &error);
        return 0;
    }
    auto* object = static_cast<T*>(tolua_tousertype(L, 1, nullptr));
    if (!object) {
        tolua_error(L, "invalid 'cobj' in function 'tolua_mg_setBlendFunc'", nullptr);
        return 0;
    }
    const int argc = lua_gettop(L) - 1;
    if (argc != 2) return luaL_error(L, "'setBlendFunc' has wrong number of arguments: %d, was expecting %d\n", argc, 2);
    setBlendFuncNumbers(L, luaType, object);
    return 0;
}

// The entry of a class's setBlendFunc: two arguments take the two-number
// form, any other count the generated table form.
template <class T>
int setBlendFunc(lua_State* L, const char* luaType, lua_CFunction tableForm) {
    if (lua_gettop(L) - 1 == 2) return setBlendFuncFromNumbers<T>(L, luaType);
    return tableForm(L);
}

}  // namespace mgbind

// The old-style API's registration: every old-style global class and the old
// labels, and the tolua.cast that takes bare engine class names.
#include <tolua++.h>

#include <cstring>
#include <string>

#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__String.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "scripting/auto/lua_deprecated_auto.h"
#include "scripting/auto/lua_oldlabels_auto.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/LuaTypeNames.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/lua_module_register.h"
#include "scripting/manual/deprecated/OldStyleCall.h"
#include "scripting/support/BindingSupport.h"

namespace {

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
    LuaInstanceCheck isInstance;
};

const OldClass kOldClasses[] = {
    {"MGPoint", "", collectPoint, lua_mg_MGPoint_manual_rows, luaInstanceCheck<mg::Vec2>()},
    {"MGRect", "", nullptr, lua_mg_MGRect_manual_rows, luaInstanceCheck<mg::Rect>()},
    {"MGSize", "", nullptr, lua_mg_MGSize_manual_rows, luaInstanceCheck<mg::Size>()},
    {"MGArray", "MGObject", nullptr, lua_mg_MGArray_manual_rows, luaInstanceCheck<mg::__Array>()},
    {"MGString", "mg.Ref", nullptr, lua_mg_MGString_manual_rows, luaInstanceCheck<mg::__String>()},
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

}  // namespace

// ---- cast ----

int lua_mg_deprecated_cast(lua_State* L) {
    const int nameType = lua_type(L, 2);
    if (nameType != LUA_TSTRING && nameType != LUA_TNUMBER) {
        lua_pushnil(L);
        return 1;
    }
    const std::string name = tolua_tostring(L, 2, "");
    if (shortened(name.c_str())) {
        toluafix_push_cast(L, 1, name.size() > 2 ? name.c_str() + 2 : nullptr);
        return 1;
    }
    auto found = luaTypeNameByClassName.find(name);
    if (found != luaTypeNameByClassName.end()) {
        mg::log("Cast name %s doesn't include modular name which it belongs to,please add the modular name",
                name.c_str());
        lua_pushstring(L, found->second.c_str());
        lua_replace(L, 2);
    }
    toluafix_push_cast(L, 1, lua_tostring(L, 2));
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
        luaInstanceCheckByType[c.name] = c.isInstance;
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

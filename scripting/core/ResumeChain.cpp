/*
 * Replaces coroutine.resume and coroutine.wrap in a Lua state with C closures. These closures note
 * the coroutine they resume, through a Scope, for as long as that resume lasts. install swaps both
 * functions in and remembers the pointers of the library's resume and its replacement.
 * isResumeFunction later matches stack values against those pointers. Each replacement still calls
 * the library's own resume, which it keeps as an upvalue.
 */
#include "scripting/core/ResumeChain.h"

namespace mg {

void ResumeChain::install(lua_State* L) {
    // A newly installed state starts with no threads noted.
    _threads.clear();
    lua_getglobal(L, "coroutine");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    lua_getfield(L, -1, "resume");
    _libraryResume = lua_topointer(L, -1);
    // Both keep the chain and the library's resume as upvalues.
    lua_pushlightuserdata(L, this);
    lua_pushvalue(L, -2);
    lua_pushcclosure(L, resume, 2);
    _resume = lua_topointer(L, -1);
    lua_setfield(L, -3, "resume");
    lua_pushlightuserdata(L, this);
    lua_insert(L, -2);
    lua_pushcclosure(L, wrap, 2);
    lua_setfield(L, -2, "wrap");
    lua_pop(L, 1);
}

bool ResumeChain::isResumeFunction(lua_State* L, int index) const {
    const void* f = lua_topointer(L, index);
    // Each call to wrap makes a distinct closure, so those closures are matched by their C
    // function rather than by pointer.
    return f == _libraryResume || f == _resume || lua_tocfunction(L, index) == wrapped;
}

// coroutine.resume(co, ...): the library's, with co noted while it runs.
int ResumeChain::resume(lua_State* L) {
    auto* chain = static_cast<ResumeChain*>(lua_touserdata(L, lua_upvalueindex(1)));
    lua_State* co = lua_tothread(L, 1);
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_insert(L, 1);
    if (!co) {
        lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);  // the library's error
        return lua_gettop(L);
    }
    Scope running(*chain, co);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// coroutine.wrap(f): a function that resumes a new coroutine of f and
// raises its errors where it was called.
int ResumeChain::wrap(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_State* co = lua_newthread(L);
    lua_pushvalue(L, 1);
    lua_xmove(L, co, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_pushvalue(L, -3);
    lua_pushcclosure(L, wrapped, 3);
    return 1;
}

int ResumeChain::wrapped(lua_State* L) {
    auto* chain = static_cast<ResumeChain*>(lua_touserdata(L, lua_upvalueindex(1)));
    lua_State* co = lua_tothread(L, lua_upvalueindex(3));
    const int numArgs = lua_gettop(L);
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_pushvalue(L, lua_upvalueindex(3));
    lua_insert(L, 1);
    lua_insert(L, 1);
    {
        Scope running(*chain, co);
        lua_call(L, numArgs + 1, LUA_MULTRET);
    }
    // On success the library answers true followed by the coroutine's values, and only those
    // values are returned.
    if (lua_toboolean(L, 1)) return lua_gettop(L) - 1;
    lua_settop(L, 2);
    if (lua_isstring(L, 2)) {
        // A string error gets the location of the calling Lua code put in front of it. Other error
        // values are raised unchanged.
        luaL_where(L, 1);
        lua_insert(L, 2);
        lua_concat(L, 2);
    }
    return lua_error(L);
}

}  // namespace mg

// Hand-written additions to the core module's classes.
#include <tolua++.h>

#include <memory>

#include "engine/2d/Node.h"
#include "engine/base/ScriptSupport.h"
#include "engine/base/UserDefault.h"
#include "scripting/core/LuaCallFunc.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/auto/lua_mg_auto.h"

namespace {

using mg::ScriptHandlerMgr;

// A table held in the Lua registry for as long as a CallFunc action (and its
// clones, which share the callback) lives.
class ScriptTableRef {
public:
    ScriptTableRef(lua_State* L, int ref) : _state(L), _ref(ref) {}
    ~ScriptTableRef() {
        // Only while the state it was taken in is still the engine's.
        if (lua_State* L = engineState(); L && L == _state) luaL_unref(L, LUA_REGISTRYINDEX, _ref);
    }
    ScriptTableRef(const ScriptTableRef&) = delete;
    ScriptTableRef& operator=(const ScriptTableRef&) = delete;
    int ref() const { return _ref; }

private:
    static lua_State* engineState() {
        auto* engine = dynamic_cast<mg::LuaEngine*>(mg::ScriptEngineManager::getInstance()->getScriptEngine());
        return engine ? engine->getStack()->getState() : nullptr;
    }
    lua_State* _state;
    int _ref;
};

// Calls the Lua function filed for the executing action with its target (or
// nil) and the table given at creation, on the engine's main state.
mg::LuaCallFunc::Callback callFuncCallback(std::shared_ptr<ScriptTableRef> table) {
    return [table](void* action, mg::Node* target) {
        const int handler =
            ScriptHandlerMgr::getInstance()->findObjectHandler(action, ScriptHandlerMgr::HandlerType::CallFuncAction);
        if (!handler) return;
        mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
        lua_State* L = stack->getState();
        int args = 1;
        if (target)
            stack->pushRefObject(target, "mg.Node");
        else
            stack->pushNilValue();
        if (table) {
            lua_rawgeti(L, LUA_REGISTRYINDEX, table->ref());
            if (lua_istable(L, -1))
                ++args;
            else
                lua_pop(L, 1);
        }
        stack->callHandler(handler, args);
    };
}

}  // namespace

int tolua_mg_CallFunc_create(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "mg.CallFunc", 0, &err)) goto tolua_lerror;
    {
        const int argc = lua_gettop(L) - 1;
        if (argc == 1 || argc == 2) {
            // Every argument is checked before the function is stored.
            if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &err) ||
                (argc == 2 && !tolua_istable(L, 3, 0, &err)))
                goto tolua_lerror;
            const int handler = toluafix_store_function(L, 2, 0);
            std::shared_ptr<ScriptTableRef> table;
            if (argc == 2) {
                lua_pushvalue(L, 3);
                table = std::make_shared<ScriptTableRef>(L, luaL_ref(L, LUA_REGISTRYINDEX));
            }
            auto* action = mg::LuaCallFunc::create(callFuncCallback(std::move(table)));
            ScriptHandlerMgr::getInstance()->bindObjectHandler(action, handler,
                                                               ScriptHandlerMgr::HandlerType::CallFuncAction);
            toluafix_push_object(L, static_cast<int>(action->_ID), &action->_luaID, action, "mg.CallFunc");
            return 1;
        }
        return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n", "mg.CallFunc:create", argc,
                          1);
    }
tolua_lerror:
    tolua_error(L, "#ferror in function 'tolua_mg_CallFunc_create'.", &err);
    return 0;
}

// The settings store is not reference counted: it is pushed as a plain user type.
int tolua_mg_UserDefault_getInstance(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "mg.UserDefault", 0, &err)) {
        tolua_error(L, "#ferror in function 'tolua_mg_UserDefault_getInstance'.", &err);
        return 0;
    }
    const int argc = lua_gettop(L) - 1;
    if (argc == 0) {
        tolua_pushusertype(L, mg::UserDefault::getInstance(), "mg.UserDefault");
        return 1;
    }
    return luaL_error(L, "%s has wrong number of arguments: %d, was expecting %d\n", "mg.UserDefault:getInstance",
                      argc, 0);
}

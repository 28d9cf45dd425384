// Hand-written functions of mg.CallFunc.
#include <tolua++.h>

#include <memory>

#include "engine/2d/nodes/Node.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/GeometryConversions.h"
#include "scripting/conversions/ObjectConversions.h"
#include "scripting/core/LuaCallFunc.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/support/HandCall.h"

namespace {

using mgbind::HandCall;

using mg::ScriptHandlerMgr;

// ---- CallFunc ----

lua_State* engineState() {
    auto* engine = dynamic_cast<mg::LuaEngine*>(mg::ScriptEngineManager::getInstance()->getScriptEngine());
    return engine ? engine->getStack()->getState() : nullptr;
}

// A table held in the Lua registry for as long as a CallFunc action (and its
// clones, which share the callback) lives.
class ScriptTableRef {
public:
    explicit ScriptTableRef(int ref) : _state(engineState()), _ref(ref) {}
    ~ScriptTableRef() {
        // Only while the engine's state that holds it is still the engine's.
        if (_state && engineState() == _state) luaL_unref(_state, LUA_REGISTRYINDEX, _ref);
    }
    ScriptTableRef(const ScriptTableRef&) = delete;
    ScriptTableRef& operator=(const ScriptTableRef&) = delete;
    int ref() const { return _ref; }

private:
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
        stack->callHandlerWith(handler, [&](lua_State* L) {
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
            return args;
        });
    };
}

}  // namespace

// The action calls its Lua function with the target and, when one was given,
// the table; the action's clones call it too.
int tolua_mg_CallFunc_create(lua_State* L) {
    HandCall call(L, mgtext::tolua_mg_CallFunc_create);
    call.classTable();
    const int argc = call.argc();
    if (argc != 1 && argc != 2) return call.wrongCount(1);
    // Every argument is checked before the function is stored.
    tolua_Error error;
    if (!toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error) || (argc == 2 && !tolua_istable(L, 3, 0, &error)))
        return call.fail(&error);
    const int handler = toluafix_store_function(L, 2, 0);
    std::shared_ptr<ScriptTableRef> table;
    if (argc == 2) {
        lua_pushvalue(L, 3);
        table = std::make_shared<ScriptTableRef>(luaL_ref(L, LUA_REGISTRYINDEX));
    }
    auto* action = mg::LuaCallFunc::create(callFuncCallback(std::move(table)));
    ScriptHandlerMgr::getInstance()->bindObjectHandler(action, handler, ScriptHandlerMgr::HandlerType::CallFuncAction);
    objectToLua(L, "mg.CallFunc", action);
    return call.results(1);
}

#include "scripting/core/ScriptHandlerMgr.h"

#include <tolua++.h>

#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/ScriptSupport.h"
#include "scripting/core/tolua_fix.h"

namespace mg {
namespace {

ScriptHandlerMgr* g_instance = nullptr;

// A failed check that is reported and does not stop the operation.
#define HANDLER_CHECK(cond, text) \
    if (!(cond)) log("Check failed: %s (%s:%d)", text, __FILE__, __LINE__)

// Releases the handler's Lua function through the installed script engine;
// without one there is no Lua state left that holds it.
void releaseHandler(int handler) {
    if (auto* engine = ScriptEngineManager::getInstance()->getScriptEngine()) engine->releaseHandler(handler);
}

}  // namespace

ScriptHandlerMgr* ScriptHandlerMgr::getInstance() {
    if (!g_instance) {
        g_instance = new ScriptHandlerMgr();
        g_instance->resetHandlers();
    }
    return g_instance;
}

void ScriptHandlerMgr::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void ScriptHandlerMgr::bindObjectHandler(void* object, int handler, HandlerType type) {
    if (!object) return;
    unbindObjectHandler(object, type);
    _handlers[object].emplace_back(type, handler);
}

void ScriptHandlerMgr::unbindObjectHandler(void* object, HandlerType type) {
    auto it = _handlers.find(object);
    if (!object || it == _handlers.end()) return;
    auto& list = it->second;
    for (auto pair = list.begin(); pair != list.end(); ++pair) {
        if (pair->first == type) {
            const int handler = pair->second;
            list.erase(pair);
            releaseHandler(handler);
            return;
        }
    }
}

int ScriptHandlerMgr::findObjectHandler(void* object, HandlerType type) const {
    auto it = object ? _handlers.find(object) : _handlers.end();
    if (it == _handlers.end()) return 0;
    for (const auto& pair : it->second)
        if (pair.first == type) return pair.second;
    return 0;
}

void ScriptHandlerMgr::removeObjectAllHandlers(void* object) {
    auto it = object ? _handlers.find(object) : _handlers.end();
    if (it == _handlers.end()) return;
    const HandlerList list = std::move(it->second);
    _handlers.erase(it);
    for (const auto& pair : list) releaseHandler(pair.second);
}

ScriptHandlerMgr::HandlerType ScriptHandlerMgr::bindCustomHandler(void* object, int handler) {
    HANDLER_CHECK(nullptr != object, "nullptr != object");
    auto& list = _handlers[object];
    int handlerType = static_cast<int>(HandlerType::CustomFirst);
    if (!list.empty()) handlerType = static_cast<int>(list.back().first) + 1;
    HANDLER_CHECK(handlerType <= static_cast<int>(HandlerType::EVENT_CUSTOM_ENDED),
                  "handlerType <= HandlerType::EVENT_CUSTOM_ENDED");
    list.emplace_back(static_cast<HandlerType>(handlerType), handler);
    return static_cast<HandlerType>(handlerType);
}

const ScriptHandlerMgr::HandlerList* ScriptHandlerMgr::handlersOf(void* object) const {
    auto it = _handlers.find(object);
    return it == _handlers.end() ? nullptr : &it->second;
}

}  // namespace mg

// ---- the Lua class "ScriptHandlerMgr" ----

namespace {

using mg::ScriptHandlerMgr;

// Truncation toward zero; values outside int (and NaN) give INT_MIN.
int truncateToInt(lua_Number n) {
    if (!(n > static_cast<lua_Number>(INT_MIN) - 1 && n < static_cast<lua_Number>(INT_MAX) + 1)) return INT_MIN;
    return static_cast<int>(n);
}

// Argument 1 as the registry; a null one raises the given error.
ScriptHandlerMgr* selfOf(lua_State* L, const char* nullSelfError) {
    auto* self = static_cast<ScriptHandlerMgr*>(tolua_tousertype(L, 1, nullptr));
    if (!self) tolua_error(L, nullSelfError, nullptr);
    return self;
}

int tolua_Mg_ScriptHandlerMgr_instance00(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "ScriptHandlerMgr", 0, &err) || !tolua_isnoobj(L, 2, &err)) {
        tolua_error(L, "#ferror in function 'getInstance'.", &err);
        return 0;
    }
    tolua_pushusertype(L, ScriptHandlerMgr::getInstance(), "ScriptHandlerMgr");
    return 1;
}

int tolua_Mg_ScriptHandlerMgr_registerScriptHandler00(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "ScriptHandlerMgr", 0, &err) || !tolua_isusertype(L, 2, "mg.Ref", 0, &err) ||
        !toluafix_check_function(L, 3, "LUA_FUNCTION", 0, &err) || !tolua_isnumber(L, 4, 0, &err) ||
        !tolua_isnoobj(L, 5, &err)) {
        tolua_error(L, "#ferror in function 'registerScriptHandler'.", &err);
        return 0;
    }
    auto* self =
        selfOf(L, "invalid 'scriptHanlderMgr' in function 'tolua_Mg_ScriptHandlerMgr_registerScriptHandler00'\n");
    void* object = tolua_tousertype(L, 2, nullptr);
    const int type = truncateToInt(tolua_tonumber(L, 4, 0));
    // A nil object files nothing, so the function is not kept either.
    if (object) {
        const int handler = toluafix_store_function(L, 3, 0);
        self->bindObjectHandler(object, handler, static_cast<ScriptHandlerMgr::HandlerType>(type));
    }
    return 1;
}

int tolua_Mg_ScriptHandlerMgr_unregisterScriptHandler00(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "ScriptHandlerMgr", 0, &err) || !tolua_isusertype(L, 2, "mg.Ref", 0, &err) ||
        !tolua_isnumber(L, 3, 0, &err) || !tolua_isnoobj(L, 4, &err)) {
        tolua_error(L, "#ferror in function 'unregisterScriptHandler'.", &err);
        return 0;
    }
    auto* self =
        selfOf(L, "invalid 'scriptHanlderMgr' in function 'tolua_Mg_ScriptHandlerMgr_unregisterScriptHandler00'\n");
    self->unbindObjectHandler(tolua_tousertype(L, 2, nullptr),
                              static_cast<ScriptHandlerMgr::HandlerType>(truncateToInt(tolua_tonumber(L, 3, 0))));
    return 1;
}

int tolua_Mg_ScriptHandlerMgr_removeObjectAllHandlers00(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "ScriptHandlerMgr", 0, &err) || !tolua_isusertype(L, 2, "mg.Ref", 0, &err) ||
        !tolua_isnoobj(L, 3, &err)) {
        tolua_error(L, "#ferror in function 'removeObjectAllHandlers'.", &err);
        return 0;
    }
    auto* self =
        selfOf(L, "invalid 'scriptHanlderMgr' in function 'tolua_Mg_ScriptHandlerMgr_removeObjectAllHandlers00'\n");
    self->removeObjectAllHandlers(tolua_tousertype(L, 2, nullptr));
    return 1;
}

void declareScriptHandlerMgrTypes(lua_State* L) {
    tolua_usertype(L, "ScheduleHandlerDelegate");
    tolua_usertype(L, "ScriptHandlerMgr");
}

}  // namespace

int openScriptHandlerMgrBindings(lua_State* L) {
    toluafix_open(L);
    declareScriptHandlerMgrTypes(L);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_cclass(L, "ScriptHandlerMgr", "ScriptHandlerMgr", "", nullptr);
    tolua_beginmodule(L, "ScriptHandlerMgr");
    tolua_function(L, "getInstance", tolua_Mg_ScriptHandlerMgr_instance00);
    tolua_function(L, "registerScriptHandler", tolua_Mg_ScriptHandlerMgr_registerScriptHandler00);
    tolua_function(L, "unregisterScriptHandler", tolua_Mg_ScriptHandlerMgr_unregisterScriptHandler00);
    tolua_function(L, "removeObjectAllHandlers", tolua_Mg_ScriptHandlerMgr_removeObjectAllHandlers00);
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}

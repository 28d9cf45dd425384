#include "scripting/manual/network/module.h"

#include <tolua++.h>

#include "engine/base/ScriptSupport.h"
#include "scripting/auto/lua_network_auto.h"
#include "scripting/core/LuaExtensions.h"
#include "scripting/manual/lua_module_register.h"

// The socket library's modules, then the network classes.
int lua_mg_network_open_module(lua_State* L) {
    return openWhenGlobalsExist(L, [](lua_State* state) {
        preloadExtensionModules(state);
        lua_mg_WebSocket_register(state);
        lua_mg_WebSocket_extend(state);
        lua_mg_XMLHttpRequest_register(state);
    });
}

namespace mgnet {

void beginClass(lua_State* L, const char* name, const char* luaType, const char* base, lua_CFunction collector) {
    tolua_open(L);
    tolua_usertype(L, luaType);
    tolua_beginmodule(L, nullptr);  // the global table
    tolua_module(L, "mg", 0);
    tolua_beginmodule(L, "mg");
    tolua_cclass(L, name, luaType, base, collector);
    tolua_beginmodule(L, name);
}

void endClass(lua_State* L) {
    for (int i = 0; i < 3; ++i) tolua_endmodule(L);
}

void notifyHandler(int handler) {
    auto* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine();
    if (!handler || !engine) return;
    mg::CommonEventRecord data(handler, "", nullptr, nullptr);
    mg::EngineEventRecord record(mg::EngineEventKind::Common, &data);
    engine->dispatchScriptEvent(&record);
}

}  // namespace mgnet

/*
 * Registration and event helpers for the network bindings. beginClass opens three nested tables
 * (global, "mg", the class), and endClass closes all three, so the two calls must always be
 * paired. notifyHandler sends an empty common event.
 */
#include "scripting/manual/network/NetworkBindings.h"

#include <tolua++.h>

#include "engine/base/ScriptSupport.h"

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
    // One end for each beginmodule in beginClass: the class table, then "mg", then the global
    // table.
    for (int i = 0; i < 3; ++i) tolua_endmodule(L);
}

void notifyHandler(int handler) {
    auto* engine = mg::ScriptEngineManager::getInstance()->getScriptEngine();
    // The engine is looked up before the handler test, but neither is used when either is missing.
    if (!handler || !engine) return;
    mg::CommonEventRecord data(handler, "", nullptr, nullptr);
    mg::EngineEventRecord record(mg::EngineEventKind::Common, &data);
    engine->dispatchScriptEvent(&record);
}

}  // namespace mgnet

// Hand-written functions of mg.Console.
#include <tolua++.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <sys/socket.h>
#include <thread>

#include "engine/runtime/Console.h"
#include "scripting/auto/lua_mg_auto.h"
#include "scripting/auto/lua_mg_auto_texts.h"
#include "scripting/conversions/RecordConversions.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/LuaHandlerRef.h"
#include "scripting/core/LuaStack.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/support/HandCall.h"

// console:wait(seconds): the calling thread sleeps; negative seconds are 0.
int lua_mg_Console_wait(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_Console_wait);
    call.object<mg::Console>();
    if (call.argc() != 1) return call.wrongCount(mgbind::kStaticOverloaded, 1);
    int seconds = 0;
    if (!int32FromLua(L, 2, &seconds, call.label())) return call.results(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max<int64_t>(0, int64_t{seconds} * 1000)));
    return call.results(0);
}

// console:send(fd, text): the text's bytes go to the socket once.
int lua_mg_Console_send(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_Console_send);
    call.object<mg::Console>();
    if (call.argc() != 2) return call.wrongCount(mgbind::kStaticOverloaded, 2);
    int fd = 0;
    std::string text;
    bool ok = int32FromLua(L, 2, &fd, call.label());
    ok &= stringFromLua(L, 3, &text, call.label());
    if (ok) (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    return call.results(0);
}

// console:addCommand({name = ..., help = ...}, func): func(fd, args) on the main
// Lua state for each line that names the command; the function stays filed
// under the console until a command of the same name replaces it or the
// console goes; once the console's handlers are removed, the command does
// nothing. Answers the console.
int lua_mg_Console_addCommand(lua_State* L) {
    mgbind::HandCall call(L, mgtext::lua_mg_Console_addCommand);
    auto console = call.object<mg::Console>();
    if (call.argc() != 2) return call.wrongCount(mgbind::kStaticOverloaded, 2);
    mg::ValueMap table;
    const bool ok = valueMapFromLua(L, 2, &table, call.label());
    call.function(3);
    if (ok) {
        auto entry = [&table](const char* key) {
            auto found = table.find(key);
            return found == table.end() ? std::string() : found->second.asString();
        };
        ScopedHandler stored(L, 3);
        mg::Console* now = console.takeNow();
        auto install = [&](const std::shared_ptr<mg::LuaHandlerRef>& ref) {
            now->addCommand({entry("name"), entry("help"), [ref](int fd, const std::string& args) {
                                 const int handler = ref->current();
                                 if (!handler) return;
                                 mg::LuaStack* stack = mg::LuaEngine::getInstance()->getStack();
                                 stack->callHandlerWith(handler, [&](lua_State*) {
                                     stack->pushIntValue(fd);
                                     stack->pushTextWithLength(args.data(), args.size());
                                     return 2;
                                 });
                             }});
        };
        mg::LuaHandlerRef::installFiled(now, stored.keep(), install);
    }
    return call.returnSelf();
}

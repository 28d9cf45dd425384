// The Lua class "mg.WebSocket" over LuaWebSocket. Each function checks every
// argument position, the one after the last included, and reports a failed
// check with its short message; a value whose socket is gone does nothing
// (getReadyState answers -1).
#include <tolua++.h>

#include <string>
#include <vector>

#include "engine/deprecated/__Array.h"
#include "engine/deprecated/__String.h"
#include "scripting/auto/lua_network_auto.h"
#include "scripting/auto/lua_network_auto_texts.h"
#include "scripting/conversions/NumberRules.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/core/tolua_fix.h"
#include "scripting/manual/ScopedHandler.h"
#include "scripting/manual/network/LuaWebSocket.h"
#include "scripting/manual/network/NetworkBindings.h"
#include "scripting/support/HandCall.h"

namespace {

using mg::ScriptHandlerMgr;
using mgbind::HandCall;

const char* const kType = "mg.WebSocket";

std::string stringAt(lua_State* L, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(L, index, &length);
    return std::string(text, length);
}

// The socket of argument 1, null once it is gone. Taken when used, after the
// arguments are read: a number made text, or a function stored, can run a
// finalizer that collects it.
LuaWebSocket* socketAt(lua_State* L) { return static_cast<LuaWebSocket*>(tolua_tousertype(L, 1, nullptr)); }

// A new socket, connecting, as a value that Lua owns.
void pushNew(lua_State* L, const std::string& url, const std::vector<std::string>* protocols) {
    auto* socket = new LuaWebSocket();
    socket->init(*socket, url, protocols);
    mgbind::pushPlainNew(L, socket, kType, true);
}

// The handler type of a script's index (0 open, 1 message, 2 close, 3 error);
// 0 for an index of no socket event.
ScriptHandlerMgr::HandlerType handlerType(lua_State* L, int index) {
    const int32_t n = conv::toInt32(tolua_tonumber(L, index, 0));
    return n >= 0 && n <= 3 ? static_cast<ScriptHandlerMgr::HandlerType>(n + 16) : ScriptHandlerMgr::HandlerType::NodeEvent;
}

}  // namespace

int lua_mg_WebSocket_create(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_WebSocket_create);
    tolua_Error error;
    call.check(
        tolua_isusertable(L, 1, kType, 0, &error) && tolua_isstring(L, 2, 0, &error) && tolua_isnoobj(L, 3, &error),
        &error);
    pushNew(L, stringAt(L, 2), nullptr);
    return call.results(1);
}

int lua_mg_WebSocket_createByAProtocol(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_WebSocket_createByAProtocol);
    tolua_Error error;
    call.check(tolua_isusertable(L, 1, kType, 0, &error) && tolua_isstring(L, 2, 0, &error) &&
                   tolua_isstring(L, 3, 0, &error) && tolua_isnoobj(L, 4, &error), &error);
    const std::vector<std::string> protocols{stringAt(L, 3)};
    pushNew(L, stringAt(L, 2), &protocols);
    return call.results(1);
}

// The texts of the array's string objects, in order, up to the first element
// that is no string object.
int lua_mg_WebSocket_createByProtocolArray(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_WebSocket_createByProtocolArray);
    tolua_Error error;
    call.check(tolua_isusertable(L, 1, kType, 0, &error) && tolua_isstring(L, 2, 0, &error) &&
                   tolua_isusertype(L, 3, "MGArray", 0, &error) && tolua_isnoobj(L, 4, &error), &error);
    std::vector<std::string> protocols;
    if (auto* array = static_cast<mg::__Array*>(tolua_tousertype(L, 3, nullptr))) {
        for (mg::Ref* element : *array) {
            auto* text = dynamic_cast<mg::__String*>(element);
            if (!text) break;
            protocols.push_back(text->getCString());
        }
    }
    pushNew(L, stringAt(L, 2), &protocols);
    return call.results(1);
}

int lua_mg_WebSocket_getReadyState(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_WebSocket_getReadyState);
    tolua_Error error;
    call.check(tolua_isusertype(L, 1, kType, 0, &error) && tolua_isnoobj(L, 2, &error), &error);
    LuaWebSocket* socket = socketAt(L);
    tolua_pushnumber(L, socket ? static_cast<lua_Number>(socket->getReadyState()) : -1);
    return call.results(1);
}

int lua_mg_WebSocket_close(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_WebSocket_close);
    tolua_Error error;
    call.check(tolua_isusertype(L, 1, kType, 0, &error) && tolua_isnoobj(L, 2, &error), &error);
    if (LuaWebSocket* socket = socketAt(L)) socket->close();
    return call.results(0);
}

// Text without zero bytes goes as a text message, anything else as binary.
int lua_mg_WebSocket_sendString(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_WebSocket_sendString);
    tolua_Error error;
    call.check(
        tolua_isusertype(L, 1, kType, 0, &error) && tolua_isstring(L, 2, 0, &error) && tolua_isnoobj(L, 3, &error),
        &error);
    const std::string data = stringAt(L, 2);
    LuaWebSocket* socket = socketAt(L);
    if (!socket) return call.results(0);
    if (data.find('\0') == std::string::npos)
        socket->send(data);
    else
        socket->send(reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned int>(data.size()));
    return call.results(0);
}

// An index of no socket event files nothing.
int lua_mg_WebSocket_registerScriptHandler(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_WebSocket_registerScriptHandler);
    tolua_Error error;
    call.check(tolua_isusertype(L, 1, kType, 0, &error) && toluafix_check_function(L, 2, "LUA_FUNCTION", 0, &error) &&
                   tolua_isnumber(L, 3, 0, &error) && tolua_isnoobj(L, 4, &error), &error);
    const ScriptHandlerMgr::HandlerType type = handlerType(L, 3);
    if (!socketAt(L) || type == ScriptHandlerMgr::HandlerType::NodeEvent) return call.results(0);
    ScopedHandler handler(L, 2);
    if (LuaWebSocket* socket = socketAt(L))
        ScriptHandlerMgr::getInstance()->bindObjectHandler(socket, handler.keep(), type);
    return call.results(0);
}

int lua_mg_WebSocket_unregisterScriptHandler(lua_State* L) {
    HandCall call(L, mgtext::lua_mg_WebSocket_unregisterScriptHandler);
    tolua_Error error;
    call.check(
        tolua_isusertype(L, 1, kType, 0, &error) && tolua_isnumber(L, 2, 0, &error) && tolua_isnoobj(L, 3, &error),
        &error);
    const ScriptHandlerMgr::HandlerType type = handlerType(L, 2);
    LuaWebSocket* socket = socketAt(L);
    if (socket && type != ScriptHandlerMgr::HandlerType::NodeEvent)
        ScriptHandlerMgr::getInstance()->unbindObjectHandler(socket, type);
    return call.results(0);
}

// Deletes only a socket that Lua owns; its value then holds no socket.
int lua_mg_WebSocket_collect(lua_State* L) {
    delete static_cast<LuaWebSocket*>(mgbind::takeOwned(L, kType));
    return 0;
}

// The class, in "mg", with no base and its collector; no type-name map
// entries. Its functions come with lua_mg_WebSocket_manual_register.
int lua_mg_WebSocket_register(lua_State* L) {
    mgnet::beginClass(L, "WebSocket", kType, "", lua_mg_WebSocket_collect);
    mgnet::endClass(L);
    return 1;
}

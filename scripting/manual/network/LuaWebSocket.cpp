#include "scripting/manual/network/LuaWebSocket.h"

#include "engine/base/ScriptSupport.h"
#include "scripting/core/LuaEngine.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/network/NetworkBindings.h"

using mg::ScriptHandlerMgr;
using HandlerType = ScriptHandlerMgr::HandlerType;

namespace {

// The handler of the type filed for the reporting socket; 0 when the
// socket is no LuaWebSocket or has none.
int handlerOf(mg::network::WebSocket* ws, HandlerType type) {
    auto* socket = dynamic_cast<LuaWebSocket*>(ws);
    return socket ? ScriptHandlerMgr::getInstance()->findObjectHandler(socket, type) : 0;
}

void notify(mg::network::WebSocket* ws, HandlerType type) { mgnet::notifyHandler(handlerOf(ws, type)); }

}  // namespace

LuaWebSocket::~LuaWebSocket() { ScriptHandlerMgr::getInstance()->removeObjectAllHandlers(this); }

void LuaWebSocket::handleOpen(mg::network::WebSocket* ws) { notify(ws, HandlerType::WebSocketOpened); }

// A text message as one string of all its bytes; a binary one as a table of
// its byte values from index 1.
void LuaWebSocket::handleMessage(mg::network::WebSocket* ws, const mg::network::WebSocket::Data& data) {
    const int handler = handlerOf(ws, HandlerType::WebSocketMessageReceived);
    auto* engine = dynamic_cast<mg::LuaEngine*>(mg::ScriptEngineManager::getInstance()->getScriptEngine());
    mg::LuaStack* stack = engine ? engine->getStack() : nullptr;
    if (!handler || !stack || !stack->getState() || !data.bytes) return;
    stack->callHandlerWith(handler, [&](lua_State* L) {
        if (!data.isBinary) {
            stack->pushTextWithLength(data.bytes, static_cast<size_t>(data.len));
        } else {
            lua_createtable(L, static_cast<int>(data.len), 0);
            for (ssize_t i = 0; i < data.len; ++i) {
                lua_pushinteger(L, static_cast<unsigned char>(data.bytes[i]));
                lua_rawseti(L, -2, static_cast<int>(i + 1));
            }
        }
        return 1;
    });
}

void LuaWebSocket::handleClose(mg::network::WebSocket* ws) { notify(ws, HandlerType::WebSocketClosed); }

void LuaWebSocket::handleError(mg::network::WebSocket* ws, const mg::network::WebSocket::ErrorCode&) {
    notify(ws, HandlerType::WebSocketErrorOccurred);
}

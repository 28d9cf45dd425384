#pragma once
#include "engine/network/WebSocket.h"

// The socket behind the Lua class "mg.WebSocket": its own delegate, turning
// the four notifications into calls of the Lua handlers filed for it under
// the types 16 (open), 17 (message), 18 (close) and 19 (error). Lua owns it;
// destroying it releases its handlers.
class LuaWebSocket : public mg::network::WebSocket, public mg::network::WebSocket::Delegate {
public:
    ~LuaWebSocket() override;
    void handleOpen(mg::network::WebSocket* ws) override;
    void handleMessage(mg::network::WebSocket* ws, const mg::network::WebSocket::Data& data) override;
    void handleClose(mg::network::WebSocket* ws) override;
    void handleError(mg::network::WebSocket* ws, const mg::network::WebSocket::ErrorCode& error) override;
};

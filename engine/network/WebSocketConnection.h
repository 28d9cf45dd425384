#pragma once
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/network/WebSocket.h"
#include "engine/runtime/MainThreadChannel.h"

struct lws;

namespace mg {
namespace network {

// What a WebSocket and the engine's WebSocket thread share about one
// connection. The socket may go at any time: it then only marks the
// connection abandoned, and the thread ends it.
class WebSocketConnection : public std::enable_shared_from_this<WebSocketConnection> {
public:
    struct Outgoing {
        std::string bytes;
        bool binary;
    };

    // Set before the connection goes to the thread.
    std::shared_ptr<MainThreadChannel> channel;
    bool tls = false;
    std::string address;    // host name or address to connect to
    int port = 0;
    std::string host;       // the Host header
    std::string path;       // path and query
    std::string protocols;  // comma-separated, empty for none

    // Used on the main thread only.
    WebSocket* owner = nullptr;

    // Guarded by mutex: what the socket asks of the thread.
    std::mutex mutex;
    std::deque<Outgoing> outgoing;
    bool closeRequested = false;
    bool abandoned = false;

    // Used on the WebSocket thread only.
    lws* wsi = nullptr;
    bool established = false;
    bool killed = false;    // an end was asked of the library
    bool closing = false;   // the closing handshake was handed to the library
    bool finished = false;  // the socket was told of the end
    bool destroyed = false; // the library let the connection go
    bool assembling = false;
    bool incomingBinary = false;
    std::string incoming;

    // From any thread: the owner hears of the event on the main thread,
    // unless it went before.
    void notify(WebSocket::Event event, std::string data = std::string(), bool binary = false) {
        channel->post([self = shared_from_this(), event, data = std::move(data), binary] {
            if (self->owner) self->owner->deliver(event, data, binary);
        });
    }
};

}  // namespace network
}  // namespace mg

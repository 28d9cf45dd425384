#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace mg {
namespace network {

class WebSocketConnection;

// A WebSocket client (ws:// and wss://). The connection runs on the engine's
// WebSocket thread; the delegate hears of it on the main thread, in a frame
// after the event: open, each whole message (fragments joined), close, and
// error (the connection failed or was refused). A socket that is destroyed
// ends its connection and hears nothing more.
class WebSocket {
public:
    enum class State {
        CONNECTING = 0,
        OPEN = 1,
        CLOSING = 2,
        CLOSED = 3,
    };
    enum class ErrorCode {
        TIME_OUT = 0,
        CONNECTION_FAILURE = 1,
        UNKNOWN = 2,
    };
    // A message as the delegate gets it; the bytes live for the call.
    struct Data {
        const char* bytes = nullptr;
        ssize_t len = 0;
        bool isBinary = false;
    };
    // What the connection reports to the socket.
    enum class Event { Open, Message, Close, Error };

    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void handleOpen(WebSocket* ws) = 0;
        virtual void handleMessage(WebSocket* ws, const Data& data) = 0;
        virtual void handleClose(WebSocket* ws) = 0;
        virtual void handleError(WebSocket* ws, const ErrorCode& error) = 0;
    };

    WebSocket();
    virtual ~WebSocket();

    // Starts connecting (state CONNECTING). A URL that is not ws:// or wss://
    // with a host, or that holds a control character or a blank, and a
    // protocol that is not a token, fail: the state is CLOSED and the
    // delegate hears an error. Answers whether the connection started.
    bool init(Delegate& delegate, const std::string& url, const std::vector<std::string>* protocols = nullptr);

    // Queue a message on an open socket (dropped otherwise, with a log line).
    virtual void send(const std::string& message);
    virtual void send(const unsigned char* binaryMsg, unsigned int len);
    // Begins the closing handshake after the queued messages; the delegate
    // hears the close when it is done.
    virtual void close();
    virtual State getReadyState() const { return _readyState; }

    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

private:
    friend class WebSocketConnection;
    // On the main thread, for the connection's events.
    void deliver(Event event, const std::string& data, bool binary);
    void queue(std::string bytes, bool binary);

    Delegate* _delegate = nullptr;
    State _readyState = State::CLOSED;
    std::shared_ptr<WebSocketConnection> _connection;
};

}  // namespace network
}  // namespace mg

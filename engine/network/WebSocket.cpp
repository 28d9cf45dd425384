/*
 * Checks a socket's URL and protocols into a shared WebSocketConnection and hands it to
 * WebSocketService, whose thread does the network work. Sends, closes and the socket's destruction
 * only change that connection's fields under its mutex and wake the service. The service's events
 * come back through the connection's main-thread channel to deliver, which moves _readyState and
 * calls the delegate, so the state changes only on the main thread.
 */
#include "engine/network/WebSocket.h"

#include "engine/base/Log.h"
#include "engine/network/HttpSyntax.h"
#include "engine/network/WebSocketConnection.h"
#include "engine/network/WebSocketService.h"

namespace mg {
namespace network {
namespace {

// A ws:// or wss:// URL with a host, an optional port and a path with an
// optional query, into the connection's target; false for anything else.
bool parseUrl(const std::string& url, WebSocketConnection& c) {
    if (hasControlCharacter(url) || url.find_first_of(" #") != std::string::npos) return false;
    const std::string scheme = urlScheme(url);
    if ((scheme != "ws" && scheme != "wss") || url.compare(scheme.size(), 3, "://") != 0) return false;
    c.tls = scheme == "wss";
    const size_t start = scheme.size() + 3;
    const size_t end = url.find_first_of("/?", start);
    const std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string rest = end == std::string::npos ? "" : url.substr(end);
    if (authority.find('@') != std::string::npos) return false;  // no user information
    c.path = rest.empty() || rest[0] == '?' ? "/" + rest : rest;

    size_t portAt = std::string::npos;
    if (!authority.empty() && authority[0] == '[') {  // an IPv6 address
        const size_t close = authority.find(']');
        // After ']' only a port may follow: "[::1]x" is refused, while "[::1]:9000" gives address
        // "::1" and port 9000.
        if (close == std::string::npos || (close + 1 < authority.size() && authority[close + 1] != ':')) return false;
        c.address = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) portAt = close + 2;
    } else {
        const size_t colon = authority.find(':');
        c.address = authority.substr(0, colon);
        if (colon != std::string::npos) portAt = colon + 1;
    }
    const int defaultPort = c.tls ? 443 : 80;
    c.port = defaultPort;
    // An empty port, as in "h:", keeps the default.
    if (portAt != std::string::npos && portAt < authority.size()) {
        const std::string digits = authority.substr(portAt);
        // At most five digits, so stoi cannot overflow; the range check below refuses 0 and 65536
        // to 99999.
        if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
        c.port = std::stoi(digits);
    }
    if (c.address.empty() || c.port < 1 || c.port > 65535) return false;
    c.host = authority.substr(0, portAt == std::string::npos ? std::string::npos : portAt - 1);
    if (c.port != defaultPort) c.host += ":" + std::to_string(c.port);
    return true;
}

}  // namespace

WebSocket::WebSocket() = default;

WebSocket::~WebSocket() {
    if (!_connection) return;
    // Cleared first so notifications already posted find no owner when they run.
    _connection->owner = nullptr;
    {
        std::lock_guard<std::mutex> lock(_connection->mutex);
        _connection->abandoned = true;
    }
    // existing(), not instance(), so destroying a socket never starts the service; its thread sees
    // abandoned and ends the connection.
    if (auto* service = WebSocketService::existing()) service->wake();
}

bool WebSocket::init(Delegate& delegate, const std::string& url, const std::vector<std::string>* protocols) {
    if (_connection) {  // a socket connects once
        log("WebSocket: the socket was set up before");
        return false;
    }
    _delegate = &delegate;
    _connection = std::make_shared<WebSocketConnection>();
    _connection->channel = MainThreadChannel::open();
    _connection->owner = this;
    bool valid = parseUrl(url, *_connection);
    // Protocols are joined with commas, {"chat","v2"} giving "chat,v2"; the loop stops at the
    // first one that is not a token.
    for (size_t i = 0; valid && protocols && i < protocols->size(); ++i) {
        valid = isHttpToken((*protocols)[i]);
        _connection->protocols += (i ? "," : "") + (*protocols)[i];
    }
    if (!valid) {
        log("WebSocket: refused: the URL must be ws:// or wss:// with a host and no blank or control character, "
            "and each protocol a token");
        _readyState = State::CLOSED;
        // The owner is already set, so the error reaches the delegate through deliver in a later
        // frame, not within init.
        _connection->notify(Event::Error);
        return false;
    }
    _readyState = State::CONNECTING;
    WebSocketService::instance().open(_connection);
    return true;
}

void WebSocket::send(const std::string& message) { queue(message, false); }

void WebSocket::send(const unsigned char* binaryMsg, unsigned int len) {
    queue(std::string(reinterpret_cast<const char*>(binaryMsg), len), true);
}

void WebSocket::queue(std::string bytes, bool binary) {
    // Messages are dropped while CONNECTING too: nothing is queued before the open arrives.
    if (_readyState != State::OPEN) {
        log("WebSocket: the socket is not open; the message was dropped");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_connection->mutex);
        _connection->outgoing.push_back({std::move(bytes), binary});
    }
    WebSocketService::instance().wake();
}

void WebSocket::close() {
    // From CONNECTING the service kills the unestablished connection and finish reports Close,
    // since a close was asked; from OPEN the queued messages go out before the close frame.
    if (_readyState != State::CONNECTING && _readyState != State::OPEN) return;
    _readyState = State::CLOSING;
    {
        std::lock_guard<std::mutex> lock(_connection->mutex);
        _connection->closeRequested = true;
    }
    WebSocketService::instance().wake();
}

// The delegate may destroy the socket: nothing here touches it afterwards.
void WebSocket::deliver(Event event, const std::string& data, bool binary) {
    switch (event) {
        case Event::Open:
            // An open arriving after close() finds CLOSING and is ignored, as are messages after
            // it.
            if (_readyState != State::CONNECTING) return;
            _readyState = State::OPEN;
            _delegate->handleOpen(this);
            return;
        case Event::Message:
            if (_readyState != State::OPEN) return;
            _delegate->handleMessage(this, Data{data.data(), static_cast<ssize_t>(data.size()), binary});
            return;
        case Event::Close:
            _readyState = State::CLOSED;
            _delegate->handleClose(this);
            return;
        case Event::Error:
            _readyState = State::CLOSED;
            _delegate->handleError(this, ErrorCode::CONNECTION_FAILURE);
            return;
    }
}

}  // namespace network
}  // namespace mg

/*
 * Runs one libwebsockets context on a thread of its own. Main-thread calls push connections into
 * _opening and wake the thread with lws_cancel_service; each turn of run first calls
 * serveRequests, which connects the new ones, turns the flags sockets set into kills or write
 * requests, and drops connections the library let go, then services the network. The library's
 * callbacks turn events into the connection's thread-only flags and into notifications posted to
 * the main thread.
 */
#include "engine/network/WebSocketService.h"

#include <libwebsockets.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/SignalMask.h"
#include "engine/network/WebSocketConnection.h"

namespace mg {
namespace network {
namespace {

using Event = WebSocket::Event;

std::unique_ptr<WebSocketService> g_service;

// Writes the next queued message; after the last, a close when one was
// asked, once: the library then writes the close frame and waits for the
// answer, and a second end asked meanwhile would cut the connection before
// the frame went out.
int writeNext(lws* wsi, WebSocketConnection& c) {
    WebSocketConnection::Outgoing message;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        // Returning -1 asks the library to end the connection; an abandoned one gets no close
        // frame.
        if (c.abandoned) return -1;
        if (c.closing) return 0;
        if (c.outgoing.empty()) {
            if (!c.closeRequested) return 0;
            c.closing = true;
            lws_close_reason(wsi, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
            return -1;
        }
        message = std::move(c.outgoing.front());
        c.outgoing.pop_front();
    }
    // lws_write needs LWS_PRE bytes of room before the payload for the frame header.
    std::vector<unsigned char> buffer(LWS_PRE + message.bytes.size());
    std::copy(message.bytes.begin(), message.bytes.end(), buffer.begin() + LWS_PRE);
    const int written = lws_write(wsi, buffer.data() + LWS_PRE, message.bytes.size(),
                                  message.binary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT);
    if (written < static_cast<int>(message.bytes.size())) return -1;
    lws_callback_on_writable(wsi);  // the next message, or the close
    return 0;
}

// Tells the socket how the connection ended, once: closed when it was
// established or when the socket asked for the end, else failed.
void finish(WebSocketConnection& c, bool closed) {
    // Connection-error, closed and destroy callbacks can follow one another; the flag lets the
    // first decide, so an error followed by a destroy reports Error once.
    if (c.finished) return;
    c.finished = true;
    std::lock_guard<std::mutex> lock(c.mutex);
    c.notify(closed || c.closeRequested ? Event::Close : Event::Error);
}

int callback(lws* wsi, lws_callback_reasons reason, void* user, void* in, size_t length) {
    auto* c = static_cast<WebSocketConnection*>(user);
    // user is the connection passed as userdata in connect; callbacks carrying none are ignored.
    if (!c) return 0;
    switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            c->established = true;
            c->notify(Event::Open);
            // Asks for a write at once, so whatever was asked by then is written without waiting
            // for another wake.
            lws_callback_on_writable(wsi);
            return 0;
        case LWS_CALLBACK_CLIENT_RECEIVE:
            if (!c->assembling) {
                c->assembling = true;
                c->incomingBinary = lws_frame_is_binary(wsi) != 0;
                c->incoming.clear();
            }
            c->incoming.append(static_cast<const char*>(in), length);
            // A message ends only at its final fragment with nothing left of the frame, so
            // fragments "a", "b" and "c" reach the socket as the one message "abc".
            if (lws_is_final_fragment(wsi) && lws_remaining_packet_payload(wsi) == 0) {
                c->assembling = false;
                c->notify(Event::Message, std::move(c->incoming), c->incomingBinary);
                c->incoming.clear();
            }
            return 0;
        case LWS_CALLBACK_CLIENT_WRITEABLE:
            return writeNext(wsi, *c);
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
            finish(*c, false);
            return 0;
        case LWS_CALLBACK_CLIENT_CLOSED:
            finish(*c, true);
            return 0;
        case LWS_CALLBACK_WSI_DESTROY:
            // The last callback for the connection: it reports an end not yet reported, then
            // clears wsi so serveRequests skips it and marks it for removal from _live.
            finish(*c, c->established);
            c->wsi = nullptr;
            c->destroyed = true;
            return 0;
        default:
            return 0;
    }
}

const lws_protocols kProtocols[] = {
    {"mg-websocket", callback, 0, 65536, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

}  // namespace

WebSocketService& WebSocketService::instance() {
    if (!g_service) {
        g_service.reset(new WebSocketService());
        // At exit the thread stops and the context goes before the TLS
        // library (set up with the context) is cleaned up.
        static const bool stopsAtExit = std::atexit([] { g_service.reset(); }) == 0;
        (void)stopsAtExit;
    }
    return *g_service;
}

WebSocketService* WebSocketService::existing() { return g_service.get(); }

WebSocketService::WebSocketService() {
    lws_set_log_level(LLL_ERR, nullptr);
    // A client-only context: no listening port, user and group left unchanged, TLS set up along
    // with the context.
    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = kProtocols;
    info.gid = -1;
    info.uid = -1;
    info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    info.fd_limit_per_thread = 1024;
    _context = lws_create_context(&info);
    // Without a context no thread runs, and open reports an error for each connection.
    if (_context) _thread = SignalMask::startThread(&WebSocketService::run, this);
}

WebSocketService::~WebSocketService() {
    if (_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Set under the lock, then lws_cancel_service wakes the thread so run sees it; the
            // context is destroyed only after the join, when the thread no longer uses it.
            _stopping = true;
        }
        lws_cancel_service(_context);
        _thread.join();
    }
    if (_context) lws_context_destroy(_context);
}

void WebSocketService::open(const std::shared_ptr<WebSocketConnection>& connection) {
    if (!_context) {
        connection->notify(Event::Error);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _opening.push_back(connection);
    }
    wake();
}

void WebSocketService::wake() {
    if (_context) lws_cancel_service(_context);
}

void WebSocketService::run() {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stopping) return;
        }
        serveRequests();
        lws_service(_context, 0);
    }
}

void WebSocketService::serveRequests() {
    std::vector<std::shared_ptr<WebSocketConnection>> opening;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Swapped out under the lock so connect runs without holding _mutex.
        opening.swap(_opening);
    }
    for (auto& c : opening) connect(c);
    for (auto& c : _live) {
        if (!c->wsi || c->killed) continue;
        std::lock_guard<std::mutex> lock(c->mutex);
        // No close frame can go out before the handshake, so a close asked then, like an abandoned
        // socket, ends the connection outright.
        const bool end = c->abandoned || (c->closeRequested && !c->established);
        if (end) {
            c->killed = true;
            lws_set_timeout(c->wsi, PENDING_TIMEOUT_USER_OK, LWS_TO_KILL_ASYNC);
        } else if (c->established && !c->closing && (c->closeRequested || !c->outgoing.empty())) {
            lws_callback_on_writable(c->wsi);
        }
    }
    // Removed only after the library let it go, so the thread keeps the connection alive while
    // callbacks may still use it.
    _live.erase(std::remove_if(_live.begin(), _live.end(), [](const auto& c) { return c->destroyed; }), _live.end());
}

void WebSocketService::connect(const std::shared_ptr<WebSocketConnection>& c) {
    {
        std::lock_guard<std::mutex> lock(c->mutex);
        if (c->abandoned) return;
    }
    lws_client_connect_info info{};
    info.context = _context;
    info.address = c->address.c_str();
    info.port = c->port;
    info.ssl_connection = c->tls ? LCCSCF_USE_SSL : 0;
    info.path = c->path.c_str();
    info.host = c->host.c_str();
    info.protocol = c->protocols.empty() ? nullptr : c->protocols.c_str();
    info.local_protocol_name = kProtocols[0].name;
    info.userdata = c.get();
    info.pwsi = &c->wsi;
    // Added to _live before connecting, so the connection is held while callbacks made during the
    // connect call use it.
    _live.push_back(c);
    if (!lws_client_connect_via_info(&info)) {
        // The once-guard in finish keeps this from repeating a report a callback already made;
        // destroyed lets the next pass drop it.
        finish(*c, false);
        c->destroyed = true;
    }
}

}  // namespace network
}  // namespace mg

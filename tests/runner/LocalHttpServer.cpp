/*
 * Implements HTTP on top of LocalServer. On the server thread, received waits for a whole request
 * head and its Content-Length body, records the request, and queues the routed answer. Routes and
 * recorded requests are shared with the test thread: route and requests take the base class's
 * mutex, and received already runs under it.
 */
#include "tests/runner/LocalHttpServer.h"

#include <strings.h>

#include <cstdlib>

namespace mgtest {

// start runs once the members are built, so the server thread never sees a half-made object.
LocalHttpServer::LocalHttpServer() { start(); }

// stop joins the server thread before _routes and _requests are destroyed.
LocalHttpServer::~LocalHttpServer() { stop(); }

void LocalHttpServer::route(const std::string& target, const std::string& response, Answer answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _routes[target] = {response, answer};
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

// One request a connection: after the answer the connection closes (or hangs).
void LocalHttpServer::received(Connection& c) {
    // Nothing happens until the blank line after the head arrives, or once the single request has
    // been answered; the next call brings more bytes.
    const size_t end = c.in.find("\r\n\r\n");
    if (c.answered || end == std::string::npos) return;
    Request request;
    request.head = c.in.substr(0, end + 2);
    size_t length = 0;
    // Scans every header line for Content-Length, case-insensitively, and reads the value from
    // just past the colon. A later header overrides an earlier one, and no header means an empty
    // body.
    for (size_t at = request.head.find("\r\n"); at != std::string::npos && at + 2 < request.head.size();
         at = request.head.find("\r\n", at + 2)) {
        if (strncasecmp(request.head.c_str() + at + 2, "Content-Length:", 15) == 0)
            length = std::strtoul(request.head.c_str() + at + 17, nullptr, 10);
    }
    // Waits until the whole body has arrived.
    if (c.in.size() < end + 4 + length) return;
    request.body = c.in.substr(end + 4, length);
    const size_t space = request.head.find(' ');
    request.method = request.head.substr(0, space);
    request.target = request.head.substr(space + 1, request.head.find(' ', space + 1) - space - 1);
    _requests.push_back(request);
    c.answered = true;

    // Hang queues nothing and leaves the connection open. Close queues nothing and closes the
    // connection on the next round.
    const auto route = _routes.find(request.target);
    if (route == _routes.end()) {
        c.out += "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        c.closeWhenWritten = true;
    } else if (route->second.answer != Answer::Hang) {
        if (route->second.answer == Answer::Respond) c.out += route->second.response;
        c.closeWhenWritten = true;
    }
}

}  // namespace mgtest

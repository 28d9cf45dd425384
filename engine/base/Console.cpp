/*
 * Sets up the console's listening socket in one of two ways: it binds the first usable address
 * resolved for the bind address and port, or it adopts a descriptor that is already listening. It
 * also keeps the log as a bounded list of lines.
 */
#include "engine/base/Console.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace mg {
namespace {
const size_t kMaxLines = 1000;
}

Console::~Console() { stop(); }

bool Console::listenOnTCP(int port) {
    if (isRunning() || port < 0 || port > 65535) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    const std::string service = std::to_string(port);
    addrinfo* found = nullptr;
    const char* host = _bindAddress.empty() ? "127.0.0.1" : _bindAddress.c_str();
    if (getaddrinfo(host, service.c_str(), &hints, &found) != 0) return false;
    // Each resolved address is tried in turn until one binds and listens. Failed sockets are
    // closed, and if none succeeds the console stays stopped.
    for (addrinfo* a = found; a; a = a->ai_next) {
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int on = 1;
        // SO_REUSEADDR lets a restarted console bind a port that still has connections in
        // TIME_WAIT.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && listen(fd, 16) == 0) {
            _listenfd = fd;
            break;
        }
        close(fd);
    }
    freeaddrinfo(found);
    return isRunning();
}

bool Console::listenOnFileDescriptor(int fd) {
    if (isRunning() || fd < 0) return false;
    int listening = 0;
    socklen_t size = sizeof listening;
    // SO_ACCEPTCONN reports whether listen() was called on the socket, so connected or unbound
    // sockets are refused.
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) return false;
    _listenfd = fd;
    return true;
}

void Console::stop() {
    // A descriptor handed over through listenOnFileDescriptor is closed here too.
    if (_listenfd >= 0) close(_listenfd);
    _listenfd = -1;
}

void Console::log(const char* text) {
    // At 1000 lines the oldest line is dropped before adding, and a null text logs an empty line.
    if (_lines.size() == kMaxLines) _lines.erase(_lines.begin());
    _lines.emplace_back(text ? text : "");
}

}  // namespace mg

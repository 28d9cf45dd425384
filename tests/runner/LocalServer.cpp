/*
 * Runs a loopback TCP server on a port the kernel picks, with one thread that polls the listener,
 * a wake pipe and each open connection. Other threads change connections under _mutex and then
 * write a byte into the pipe, so poll returns and the next round sees the new output. Each round
 * the thread rebuilds the poll list under the lock and waits without holding it. It then takes the
 * lock again to accept, send, receive and hand new bytes to the derived class's received.
 */
#include "tests/runner/LocalServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace mgtest {

LocalServer::LocalServer() {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets bind choose a free port, and getsockname then reads the chosen port back into
    // address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listener, 16) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    _port = ntohs(address.sin_port);
}

LocalServer::~LocalServer() {
    // stop runs first so the thread no longer uses the descriptors closed below. Connections
    // already closed are skipped, so no descriptor is closed twice.
    stop();
    for (auto& c : _connections)
        if (!c->closed) close(c->fd);
    for (int fd : {_listener, _wake[0], _wake[1]})
        if (fd >= 0) close(fd);
}

void LocalServer::start() { _thread = std::thread(&LocalServer::run, this); }

void LocalServer::stop() {
    // Returns at once when the thread was never started or was already joined, so both the derived
    // and the base destructor can call it.
    if (!_thread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    // The flag is not seen while poll waits with no timeout; the byte written to the pipe ends
    // that wait.
    wake();
    _thread.join();
}

void LocalServer::wake() {
    const char byte = 1;
    if (write(_wake[1], &byte, 1) < 0 && errno != EAGAIN) return;
}

size_t LocalServer::connectionCount() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _connections.size();
}

bool LocalServer::isClosed(size_t i) {
    std::lock_guard<std::mutex> lock(_mutex);
    return i < _connections.size() && _connections[i]->closed;
}

void LocalServer::closeConnection(Connection& c) {
    close(c.fd);
    c.closed = true;
}

void LocalServer::run() {
    std::vector<pollfd> polled;
    std::vector<Connection*> owners;
    for (;;) {
        // The listener and the pipe always take slots 0 and 1, with null owners, so connection
        // slots start at 2.
        polled.assign({{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}});
        owners.assign(2, nullptr);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stopping) return;
            for (auto& c : _connections) {
                if (c->closed) continue;
                // A connection that has sent all its queued output and was asked to close is
                // closed here, before polling.
                if (c->out.empty() && c->closeWhenWritten) {
                    closeConnection(*c);
                    continue;
                }
                // POLLOUT is requested only while output is queued; otherwise poll would return at
                // once for every writable socket.
                polled.push_back({c->fd, static_cast<short>(POLLIN | (c->out.empty() ? 0 : POLLOUT)), 0});
                owners.push_back(c.get());
            }
        }
        if (poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) return;
        std::lock_guard<std::mutex> lock(_mutex);
        if (polled[1].revents) {
            char drain[64];
            // Reads until the pipe is empty, since several wakes can pile up.
            while (read(_wake[0], drain, sizeof drain) > 0) {
            }
        }
        if (polled[0].revents & POLLIN) {
            const int fd = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                _connections.push_back(std::make_unique<Connection>());
                _connections.back()->fd = fd;
            }
        }
        // The owner pointers stay valid after the lock was dropped, because each Connection lives
        // in its own unique_ptr and is never removed from _connections.
        for (size_t i = 2; i < polled.size(); ++i) {
            Connection& c = *owners[i];
            if (polled[i].revents & POLLOUT) {
                const ssize_t n = send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
                // After a partial send, the unsent rest stays queued for a later round.
                if (n > 0) c.out.erase(0, static_cast<size_t>(n));
            }
            if (polled[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                char buffer[65536];
                const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
                if (n > 0) {
                    c.in.append(buffer, static_cast<size_t>(n));
                    received(c);
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    closeConnection(c);
                }
            }
        }
    }
}

}  // namespace mgtest

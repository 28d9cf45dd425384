/*
 * Runs a line-based command console over non-blocking sockets, either a TCP listener it binds
 * itself or a listening descriptor it is handed. The director calls poll each frame, and poll does
 * one round of work without blocking. That round accepts up to a fixed number of new clients and
 * reads whole lines from each client. It then runs each line's command by name and closes the
 * clients that failed. Separately, log keeps a bounded list of recent lines.
 */
#include "engine/runtime/Console.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/base/RefHold.h"
#include "engine/base/ScopedFlag.h"

namespace mg {
namespace {
// Once 1000 lines are held, each new line drops the oldest.
const size_t kMaxLines = 1000;
// Connections taken in one poll.
const int kMaxAcceptsPerPoll = 32;
const char* const kBlanks = " \t\r\n\f\v";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlanks);
    // A string made only of blanks yields an empty string.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE, and MSG_DONTWAIT keeps a full socket from
// blocking. Short or failed sends are ignored.
void reply(int fd, const std::string& text) { (void)::send(fd, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }

bool setNonBlocking(int fd) {
    // The current flags are kept, and O_NONBLOCK is added to them.
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}
}  // namespace

Console::~Console() { stop(); }

bool Console::listenOnTCP(int port) {
    if (isRunning() || port < 0 || port > 65535) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    const std::string service = std::to_string(port);
    addrinfo* found = nullptr;
    // With no bind address set, only the loopback address is bound.
    const char* host = _bindAddress.empty() ? "127.0.0.1" : _bindAddress.c_str();
    if (getaddrinfo(host, service.c_str(), &hints, &found) != 0) return false;
    for (addrinfo* a = found; a; a = a->ai_next) {
        // Each resolved address is tried until one both binds and listens. The socket is
        // non-blocking so the accept loop ends on EAGAIN.
        int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        int on = 1;
        // SO_REUSEADDR lets the port be bound again soon after an earlier listener closed.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(fd, a->ai_addr, a->ai_addrlen) == 0 && listen(fd, 16) == 0) {
            _listenfd = fd;
            break;
        }
        close(fd);
    }
    freeaddrinfo(found);
    // The result is true only when some address was bound.
    return isRunning();
}

bool Console::listenOnFileDescriptor(int fd) {
    if (isRunning() || fd < 0) return false;
    int listening = 0;
    socklen_t size = sizeof listening;
    // SO_ACCEPTCONN rejects descriptors that are not listening sockets.
    if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) return false;
    if (!setNonBlocking(fd)) return false;
    _listenfd = fd;
    return true;
}

void Console::stop() {
    closeClients();
    // A handed-over descriptor is closed here too.
    if (_listenfd >= 0) close(_listenfd);
    _listenfd = -1;
}

void Console::log(const char* text) {
    if (_lines.size() == kMaxLines) _lines.erase(_lines.begin());
    _lines.emplace_back(text ? text : "");
}

void Console::addCommand(const Command& command) {
    auto same = std::find_if(_commands.begin(), _commands.end(),
                             [&](const Command& c) { return c.name == command.name; });
    if (same != _commands.end())
        *same = command;
    else
        _commands.push_back(command);
}

void Console::poll() {
    // A command may poll again (through the director) or drop the last reference.
    if (_polling || !isRunning()) return;
    // The hold keeps this console alive if a command drops its last reference. The flag makes a
    // nested poll return at once.
    RefHold hold(this);
    ScopedFlag polling(_polling);
    acceptClients();
    std::vector<Line> lines;
    for (Client& client : _clients)
        if (!readLines(client, &lines)) client.open = false;
    // A command may stop the console: the lines of clients it closed are skipped.
    for (const Line& line : lines)
        if (hasClient(line.fd)) runLine(line.fd, line.text);
    // Closed clients are removed only after all lines have run.
    auto closed = std::remove_if(_clients.begin(), _clients.end(), [](const Client& c) { return !c.open; });
    for (auto c = closed; c != _clients.end(); ++c) close(c->fd);
    _clients.erase(closed, _clients.end());
}

void Console::acceptClients() {
    for (int i = 0; i < kMaxAcceptsPerPoll; ++i) {
        const int fd = accept4(_listenfd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Clients past kMaxClients, the 17th and later, are told so and closed at once.
        if (_clients.size() < kMaxClients) {
            _clients.push_back({fd, {}, true});
        } else {
            reply(fd, "too many clients\n");
            close(fd);
        }
    }
}

// Moves the client's whole lines (at most kMaxLinesPerPoll) to out; false
// when the client closed, failed or sent a line that is too long.
bool Console::readLines(Client& client, std::vector<Line>* out) {
    char buffer[4096];
    size_t taken = 0;
    for (;;) {
        size_t end;
        // A newline beyond kMaxLineLength ends the loop. For example, a 5000-byte line breaks
        // here, and the size check below drops the client. A line of exactly 4096 bytes passes.
        while (taken < kMaxLinesPerPoll && (end = client.pending.find('\n')) != std::string::npos) {
            if (end > kMaxLineLength) break;
            out->push_back({client.fd, client.pending.substr(0, end)});
            client.pending.erase(0, end + 1);
            ++taken;
        }
        // Once kMaxLinesPerPoll lines are taken, reading stops and the rest waits in pending.
        if (taken == kMaxLinesPerPoll) return true;
        if (client.pending.size() > kMaxLineLength) {
            reply(client.fd, "line too long\n");
            return false;
        }
        const ssize_t n = recv(client.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            client.pending.append(buffer, static_cast<size_t>(n));
            continue;
        }
        // n == 0 means the peer closed, which returns false. EAGAIN means the socket is drained,
        // which returns true.
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
}

void Console::runLine(int fd, const std::string& line) {
    const std::string text = trimmed(line);
    if (text.empty()) return;
    // For example, "say  hi there " gives the name "say" and the args "hi there".
    const size_t nameEnd = text.find_first_of(kBlanks);
    const std::string name = text.substr(0, nameEnd);
    const std::string args = nameEnd == std::string::npos ? std::string() : trimmed(text.substr(nameEnd));
    auto command = std::find_if(_commands.begin(), _commands.end(), [&](const Command& c) { return c.name == name; });
    if (command == _commands.end()) {
        reply(fd, "unknown command: " + name + "\n");
        return;
    }
    // A copy: the command may replace itself while it runs.
    const auto callback = command->callback;
    if (callback) callback(fd, args);
}

bool Console::hasClient(int fd) const {
    // The client is looked up by descriptor because a command may have closed it.
    return std::any_of(_clients.begin(), _clients.end(), [&](const Client& c) { return c.fd == fd; });
}

void Console::closeClients() {
    for (const Client& client : _clients) close(client.fd);
    _clients.clear();
}

}  // namespace mg

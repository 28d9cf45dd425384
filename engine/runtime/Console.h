#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace mg {

// The remote debugging console: it listens on a TCP port (bound to the bind
// address, the loopback address when none is set) or on a listening socket
// handed over as a descriptor, keeps the lines written to its log, and runs
// the commands that its clients send, one a line.
class Console : public Ref {
public:
    // A line "name args" runs callback(the client's descriptor, args trimmed).
    struct Command {
        std::string name;
        std::string help;
        std::function<void(int fd, const std::string& args)> callback;
    };

    Console() = default;
    ~Console() override;

    // False when already listening or when the socket cannot be set up.
    bool listenOnTCP(int port);
    // Takes over a listening socket; false for any other descriptor.
    bool listenOnFileDescriptor(int fd);
    // Closes the clients and the listening socket.
    void stop();
    void log(const char* text);
    void setBindAddress(const std::string& address) { _bindAddress = address; }

    // Adds the command, or replaces the one of the same name.
    void addCommand(const Command& command);
    const std::vector<Command>& getCommands() const { return _commands; }

    // Accepts waiting clients, reads what they sent without blocking and runs
    // the commands of their whole lines; the director calls it once a frame.
    // Lines too long, clients past the limit and closed clients are dropped.
    void poll();

    bool isRunning() const { return _listenfd >= 0; }
    int getListenFileDescriptor() const { return _listenfd; }
    size_t getClientCount() const { return _clients.size(); }
    const std::string& getBindAddress() const { return _bindAddress; }
    // The latest lines written to the log, oldest first.
    const std::vector<std::string>& getLogLines() const { return _lines; }

    static constexpr size_t kMaxLineLength = 4096;
    static constexpr size_t kMaxClients = 16;
    // Whole lines of one client run in one poll; the rest wait for the next.
    static constexpr size_t kMaxLinesPerPoll = 64;

private:
    struct Client {
        int fd;
        std::string pending;  // bytes after the last whole line
        bool open = true;
    };
    struct Line {
        int fd;
        std::string text;
    };

    void acceptClients();
    bool readLines(Client& client, std::vector<Line>* out);
    void runLine(int fd, const std::string& line);
    bool hasClient(int fd) const;
    void closeClients();

    int _listenfd = -1;
    bool _polling = false;
    std::string _bindAddress;
    std::vector<std::string> _lines;
    std::vector<Command> _commands;
    std::vector<Client> _clients;
};

}  // namespace mg

#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace mg {

// The remote debugging console: it listens on a TCP port (bound to the bind
// address, the loopback address when none is set) or on a listening socket
// handed over as a descriptor, and keeps the lines written to its log for
// its clients.
class Console : public Ref {
public:
    Console() = default;
    ~Console() override;

    // False when already listening or when the socket cannot be set up.
    bool listenOnTCP(int port);
    // Takes over a listening socket; false for any other descriptor.
    bool listenOnFileDescriptor(int fd);
    // Closes the listening socket.
    void stop();
    void log(const char* text);
    void setBindAddress(const std::string& address) { _bindAddress = address; }

    bool isRunning() const { return _listenfd >= 0; }
    int getListenFileDescriptor() const { return _listenfd; }
    const std::string& getBindAddress() const { return _bindAddress; }
    // The latest lines written to the log, oldest first.
    const std::vector<std::string>& getLogLines() const { return _lines; }

private:
    int _listenfd = -1;
    std::string _bindAddress;
    std::vector<std::string> _lines;
};

}  // namespace mg

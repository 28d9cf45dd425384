#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mgtest {

// A TCP server for tests on 127.0.0.1, on a port the system picks, served by
// a thread of its own. It accepts connections, reads what they send and
// writes what the protocol of the derived class queues; the derived class
// sees the bytes that arrived and answers. Connections stay listed after
// they close, so tests can look at each.
class LocalServer {
public:
    virtual ~LocalServer();
    int port() const { return _port; }
    // How many connections were accepted so far.
    size_t connectionCount();
    // Whether connection i (from 0) was closed by either side.
    bool isClosed(size_t i);

    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

protected:
    struct Connection {
        int fd = -1;
        std::string in;    // arrived and not yet taken by the protocol
        std::string out;   // queued to be written
        bool closeWhenWritten = false;
        bool answered = false;  // for the protocol's use
        bool closed = false;
    };

    LocalServer();
    // Starts the thread; derived classes call it at the end of their constructor.
    void start();
    // Stops and joins the thread; derived classes call it first in their destructor.
    void stop();
    // Wakes the thread after output was queued from another thread.
    void wake();
    // On the server thread with the lock held: new bytes are in c.in.
    virtual void received(Connection& c) = 0;

    std::mutex _mutex;  // guards the connections and the derived class's state
    std::vector<std::unique_ptr<Connection>> _connections;

private:
    void run();
    void closeConnection(Connection& c);

    int _listener = -1;
    int _wake[2] = {-1, -1};
    int _port = 0;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace mgtest

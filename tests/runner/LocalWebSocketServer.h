#pragma once
#include <map>
#include <string>
#include <vector>

#include "tests/runner/LocalServer.h"

namespace mgtest {

// A WebSocket server for tests: it answers each connection's opening
// handshake, records the frames the client sends (as they came: fragments,
// masks and control frames included), answers a close with a close, and
// sends the frames a test queues.
class LocalWebSocketServer : public LocalServer {
public:
    struct Options {
        bool badAccept = false;  // answer the handshake with a wrong Sec-WebSocket-Accept
        std::string protocol;    // the Sec-WebSocket-Protocol of the answer when the client offers it
    };
    struct Frame {
        bool fin = false;
        int opcode = 0;
        bool masked = false;
        std::string payload;  // unmasked
    };

    explicit LocalWebSocketServer(const Options& options);
    ~LocalWebSocketServer() override;

    // For connection i (from 0): the handshake request (empty until it came)
    // and the frames received so far.
    std::string handshake(size_t i);
    std::vector<Frame> frames(size_t i);
    // Queues a frame to connection i, unmasked, as servers send them.
    void send(size_t i, int opcode, const std::string& payload, bool fin);
    // Closes connection i without a closing handshake.
    void drop(size_t i);

private:
    struct Session {
        std::string handshake;
        std::vector<Frame> frames;
        bool closeSent = false;
    };
    void received(Connection& c) override;
    void answerHandshake(Connection& c, Session& s, size_t end);
    Session* session(size_t i);

    Options _options;
    std::map<const Connection*, Session> _sessions;
};

}  // namespace mgtest

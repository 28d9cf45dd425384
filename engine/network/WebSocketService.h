#pragma once
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct lws_context;

namespace mg {
namespace network {

class WebSocketConnection;

// The engine's WebSocket thread: one libwebsockets context serving every
// connection. Sockets hand it connections and wake it when they queue
// messages, ask for a close or are destroyed.
class WebSocketService {
public:
    static WebSocketService& instance();
    // The service when it runs, else null.
    static WebSocketService* existing();
    ~WebSocketService();

    // On the main thread: starts connecting.
    void open(const std::shared_ptr<WebSocketConnection>& connection);
    // From any thread: look again at what the sockets asked for.
    void wake();

    WebSocketService(const WebSocketService&) = delete;
    WebSocketService& operator=(const WebSocketService&) = delete;

private:
    WebSocketService();
    void run();
    // On the thread: new connections, messages to write, closes and ends.
    void serveRequests();
    void connect(const std::shared_ptr<WebSocketConnection>& connection);

    lws_context* _context = nullptr;
    std::thread _thread;
    std::mutex _mutex;  // guards the two fields below
    std::vector<std::shared_ptr<WebSocketConnection>> _opening;
    bool _stopping = false;
    std::vector<std::shared_ptr<WebSocketConnection>> _live;  // the thread's own
};

}  // namespace network
}  // namespace mg

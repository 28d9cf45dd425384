#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"

namespace mg {
namespace network {

// The engine's HTTP client. Exchanges run side by side on one thread of the
// client's own; each request's callback runs exactly once, on the main thread,
// in a frame after the one that sent it. Only http and https URLs are
// fetched, redirects included. A request that cannot go on the wire as given
// (another scheme, a control character in its URL, an unknown method, a
// header line that is not "token: value" on one line) fails without traffic.
// A failure reports code 0 unless a response arrived before the exchange
// broke off.
class HttpClient {
public:
    static HttpClient* getInstance();
    // Stops the client's thread. Exchanges not finished fail; their callbacks
    // still run, once each.
    static void destroyInstance();

    // On the main thread: starts the exchange and returns. The client keeps
    // the request until its callback has run.
    void sendImmediate(HttpRequest* request);

    // Apply to requests sent afterwards. Defaults: 30 s to connect, 60 s for
    // a whole exchange.
    void setConnectTimeout(std::chrono::milliseconds timeout) { _connectTimeout = timeout; }
    std::chrono::milliseconds getConnectTimeout() const { return _connectTimeout; }
    void setTransferTimeout(std::chrono::milliseconds timeout) { _transferTimeout = timeout; }
    std::chrono::milliseconds getTransferTimeout() const { return _transferTimeout; }

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Exchange;
    using ExchangePtr = std::shared_ptr<Exchange>;

    HttpClient();
    void run();
    static void deliver(Exchange& exchange);

    void* _multi;  // the libcurl multi handle, used by the client's thread
    std::thread _thread;
    std::mutex _mutex;  // guards the two fields below
    std::vector<ExchangePtr> _incoming;
    bool _stopping = false;
    std::chrono::milliseconds _connectTimeout{30000};
    std::chrono::milliseconds _transferTimeout{60000};
};

}  // namespace network
}  // namespace mg

// The engine's HTTP client against a local server: what goes on the wire,
// what comes back, and each callback once, on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/HttpClient.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "tests/runner/LocalHttpServer.h"

namespace {

using mg::network::HttpClient;
using mg::network::HttpRequest;
using mg::network::HttpResponse;
using mgtest::LocalHttpServer;
using namespace std::chrono_literals;

// Records what the response callback saw; calls counts the deliveries so a test can check that
// each callback runs exactly once, and code starts at -1 so an untouched record differs from the 0
// that the failure cases expect.
struct Outcome {
    int calls = 0;
    bool onMainThread = false;
    bool succeed = false;
    long code = -1;
    std::string header, body, error;
};

// Builds a complete raw 200 response; Content-Length counts bytes with body.size(), so embedded
// NULs count too, e.g. "x\0y" gives Content-Length: 3.
std::string ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class HttpClientTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Exchanges a test left behind fail now and are delivered.
        HttpClient::destroyInstance();
        // The frames run the callbacks that shutdown delivers while outcomes still exists, since
        // each callback writes into an element of it through a raw pointer.
        frames(2);
    }

    // Advances the director's scheduler n times with a 1/60 s step; the tests expect callbacks to
    // arrive only during these updates, on the calling thread.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) mg::Director::getInstance()->getScheduler()->update(1.0f / 60);
    }

    // Runs frames until the condition holds, for at most five seconds.
    static bool frameUntil(const std::function<bool()>& done) {
        // The deadline is fixed once, so a condition that never holds makes the test fail after
        // about five seconds instead of hanging.
        const auto limit = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            frames(1);
            // The short sleep gives the client's own work time to progress between frames instead
            // of spinning.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Sends the request and records its outcome; the request is released.
    Outcome& send(HttpRequest* request) {
        // outcomes is a std::list so the address taken next stays valid while later sends append;
        // a vector could reallocate and leave the callback writing through a dangling pointer.
        outcomes.emplace_back();
        Outcome* out = &outcomes.back();
        // Taken on the test's thread, which also runs frames, so onMainThread is true only if
        // delivery happens inside a frame.
        const auto mainThread = std::this_thread::get_id();
        request->setResponseCallback([out, mainThread](HttpClient*, HttpResponse* response) {
            ++out->calls;
            out->onMainThread = std::this_thread::get_id() == mainThread;
            out->succeed = response->isSucceed();
            out->code = response->getResponseCode();
            // Header and body are copied byte for byte from begin to end, so embedded NULs survive
            // into the strings.
            out->header.assign(response->getResponseHeader().begin(), response->getResponseHeader().end());
            out->body.assign(response->getResponseData().begin(), response->getResponseData().end());
            out->error = response->getErrorBuffer();
        });
        // The test gives up its own reference right after handing the request over; the returned
        // Outcome stays valid until the fixture is destroyed.
        HttpClient::getInstance()->sendImmediate(request);
        request->release();
        return *out;
    }

    // Returns a new request that the caller must release; send does that.
    HttpRequest* request(HttpRequest::Type type, const std::string& url) {
        auto* r = new HttpRequest();
        r->setRequestType(type);
        r->setUrl(url);
        return r;
    }

    // The target is appended unescaped, so tests can place control characters such as CR, LF or
    // tab into the URL.
    std::string url(const std::string& target) const { return "http://127.0.0.1:" + std::to_string(server.port()) + target; }

    LocalHttpServer server;
    std::list<Outcome> outcomes;
};

TEST_F(HttpClientTest, MethodsBodiesAndHeadersOnTheWire) {
    // A three-byte body with a NUL in the middle, to catch bodies cut short at the first NUL.
    const std::string body("a\0b", 3);
    server.route("/r", ok(std::string("x\0y", 3)));
    struct Case {
        HttpRequest::Type type;
        const char* method;
        bool sendsBody;
    };
    const Case cases[] = {{HttpRequest::Type::GET, "GET", false},
                          {HttpRequest::Type::POST, "POST", true},
                          {HttpRequest::Type::PUT, "PUT", true},
                          {HttpRequest::Type::DELETE, "DELETE", false}};
    // Every method gets the same body and headers; only POST and PUT are expected to put the body
    // on the wire.
    for (const auto& c : cases) {
        auto* r = request(c.type, url("/r"));
        r->setRequestData(body.data(), body.size());
        r->setHeaders({"Accept: a,b", "X-Empty:"});
        Outcome& out = send(r);
        EXPECT_EQ(out.calls, 0) << "the callback waits for a frame";
        ASSERT_TRUE(frameUntil([&] { return out.calls > 0; })) << c.method;
        // Extra frames after the first delivery show the callback is not repeated.
        frames(3);
        EXPECT_EQ(out.calls, 1);
        EXPECT_TRUE(out.onMainThread);
        EXPECT_TRUE(out.succeed) << out.error;
        EXPECT_EQ(out.code, 200);
        EXPECT_EQ(out.body, std::string("x\0y", 3));
        // rfind with position 0 is a prefix test: it returns 0 only when the header starts with
        // the status line.
        EXPECT_EQ(out.header.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << out.header;

        const auto seen = server.requests().back();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.sendsBody ? body : "");
        // First and last occurrence coincide, so Accept appears at most once; with the next check,
        // exactly once.
        EXPECT_EQ(seen.head.find("Accept: a,b\r\n"), seen.head.rfind("Accept: a,b\r\n"));
        EXPECT_NE(seen.head.find("Accept: a,b\r\n"), std::string::npos) << seen.head;
        EXPECT_EQ(seen.head.find("Expect"), std::string::npos) << seen.head;
    }
    // One request per case reached the server.
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(HttpClientTest, RedirectsKeepEveryHeaderBlock) {
    server.route("/old", "HTTP/1.1 302 Found\r\nLocation: /new\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    server.route("/new", ok("moved"));
    Outcome& out = send(request(HttpRequest::Type::GET, url("/old")));
    ASSERT_TRUE(frameUntil([&] { return out.calls > 0; }));
    EXPECT_TRUE(out.succeed);
    EXPECT_EQ(out.code, 200);
    EXPECT_EQ(out.body, "moved");
    // The header buffer is expected to hold every response's header block in order: the 302 block
    // at offset 0, then the 200 block after it.
    const size_t first = out.header.find("HTTP/1.1 302 Found\r\n");
    const size_t last = out.header.find("HTTP/1.1 200 OK\r\n");
    EXPECT_EQ(first, 0u);
    EXPECT_NE(last, std::string::npos);
    EXPECT_GT(last, first);
    ASSERT_EQ(server.requests().size(), 2u);
    // The relative Location "/new" was resolved against the original server.
    EXPECT_EQ(server.requests()[1].target, "/new");
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAlsoOnRedirects) {
    server.route("/file", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n"
                          "Connection: close\r\n\r\n");
    Outcome& out = send(request(HttpRequest::Type::GET, url("/file")));
    ASSERT_TRUE(frameUntil([&] { return out.calls > 0; }));
    EXPECT_FALSE(out.succeed);
    EXPECT_TRUE(out.body.empty());
    // Only the first request reached the server; the redirect to a file URL was not followed.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpClientTest, RequestsThatCannotGoOnTheWireFailWithoutTraffic) {
    struct Case {
        HttpRequest::Type type;
        std::string url;
        std::vector<std::string> headers;
    };
    // Non-HTTP schemes, CR/LF or tab in the URL, the UNKNOWN type, and headers with CRLF, a space
    // in the name, no colon, or an embedded NUL; the last uses a length of 10 so the std::string
    // keeps the NUL and the byte after it.
    const Case cases[] = {
        {HttpRequest::Type::GET, "file:///etc/passwd", {}},
        {HttpRequest::Type::GET, "ftp://127.0.0.1:" + std::to_string(server.port()) + "/", {}},
        {HttpRequest::Type::GET, "gopher://127.0.0.1/", {}},
        {HttpRequest::Type::GET, url("/a\r\nX-Injected: 1"), {}},
        {HttpRequest::Type::GET, url("/a\tb"), {}},
        {HttpRequest::Type::UNKNOWN, url("/"), {}},
        {HttpRequest::Type::GET, url("/"), {"X-A: 1\r\nX-Injected: 2"}},
        {HttpRequest::Type::GET, url("/"), {"Bad Name: 1"}},
        {HttpRequest::Type::GET, url("/"), {"NoColon"}},
        {HttpRequest::Type::GET, url("/"), {std::string("X-Nul: a\0b", 10)}},
    };
    for (const auto& c : cases) {
        auto* r = request(c.type, c.url);
        r->setHeaders(c.headers);
        Outcome& out = send(r);
        ASSERT_TRUE(frameUntil([&] { return out.calls > 0; })) << c.url;
        EXPECT_FALSE(out.succeed) << c.url;
        EXPECT_EQ(out.code, 0) << c.url;
        // A prefix test: the error text must start with "Refused: ".
        EXPECT_EQ(out.error.rfind("Refused: ", 0), 0u) << out.error;
    }
    frames(3);
    // Each of the ten outcomes was delivered exactly once, even after extra frames.
    for (const auto& out : outcomes) EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, RefusedConnectionsTimeoutsAndShutdownFailOnce) {
    // The server in the inner scope binds a port and is destroyed at once, so closedPort names a
    // port whose server is gone and the connection is expected to fail.
    int closedPort;
    {
        LocalHttpServer gone;
        closedPort = gone.port();
    }
    Outcome& refused = send(request(HttpRequest::Type::GET, "http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    ASSERT_TRUE(frameUntil([&] { return refused.calls > 0; }));
    EXPECT_FALSE(refused.succeed);
    EXPECT_EQ(refused.code, 0);
    EXPECT_FALSE(refused.error.empty());

    server.route("/hang", "", LocalHttpServer::Answer::Hang);
    // The short timeout is set only around this send and restored at once; the test expects it to
    // apply to the request sent while it was set.
    HttpClient::getInstance()->setTransferTimeout(200ms);
    Outcome& late = send(request(HttpRequest::Type::GET, url("/hang")));
    HttpClient::getInstance()->setTransferTimeout(60s);
    ASSERT_TRUE(frameUntil([&] { return late.calls > 0; }));
    EXPECT_FALSE(late.succeed);
    EXPECT_EQ(late.code, 0);

    Outcome& pending = send(request(HttpRequest::Type::GET, url("/hang")));
    // Waits until the server has received the second /hang request, so shutdown meets an exchange
    // already in flight rather than a queued one.
    ASSERT_TRUE(frameUntil([&] { return server.requests().size() == 2; }));
    HttpClient::destroyInstance();
    ASSERT_TRUE(frameUntil([&] { return pending.calls > 0; }));
    // More frames show that the shutdown failure is delivered only once.
    frames(3);
    EXPECT_EQ(pending.calls, 1);
    EXPECT_FALSE(pending.succeed);
    EXPECT_EQ(pending.error, "The HTTP client was shut down");
}

}  // namespace

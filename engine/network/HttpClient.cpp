/*
 * Sends HTTP requests through libcurl on one worker thread and reports each result back on the
 * main thread. sendImmediate copies a request into an Exchange and fails it at once if refusal
 * objects. Otherwise it queues the exchange under the mutex, starts the thread on first use and
 * wakes it. run feeds queued exchanges into a curl multi handle, drives the transfers, and hands
 * each ended exchange to its MainThreadChannel, where deliver builds the HttpResponse and calls
 * the callback. The destructor stops and joins the thread before the multi handle is cleaned up.
 */
#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <strings.h>

#include <cstdlib>
#include <map>

#include "engine/base/SignalMask.h"
#include "engine/network/HttpSyntax.h"
#include "engine/runtime/MainThreadChannel.h"

namespace mg {
namespace network {

// Holds one request in flight and is shared through a shared pointer. The main thread fills it,
// the worker owns the curl state, and the closure posted by handOver keeps it alive until deliver
// runs.
struct HttpClient::Exchange {
    // Used on the main thread only.
    HttpRequest* request = nullptr;
    // Copied from the request when it is sent.
    std::shared_ptr<MainThreadChannel> channel;
    // These are copies, so the worker never reads the HttpRequest itself.
    std::string url;
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::vector<char> data;
    std::vector<std::string> headers;
    long connectTimeout = 0;
    long transferTimeout = 0;
    // The outcome, written before the exchange is handed to the main thread.
    bool succeed = false;
    long code = 0;
    std::vector<char> header;
    std::vector<char> body;
    std::string error;
    // Used on the client's thread only.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    // Zeroed, so that an empty first byte after the transfer means libcurl wrote no message. As a
    // member, it lives as long as the easy handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Runs when the last pointer is dropped. easy is null if the exchange was refused or
    // curl_easy_init failed, and freeing an empty header list does nothing.
    ~Exchange() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headerList);
    }
    // Sets the transfer up on the easy handle; false when libcurl refuses.
    bool setUp();
    void fail(const std::string& reason) {
        succeed = false;
        error = reason;
    }
    // Hands the exchange to the main thread, where the callback runs.
    static void handOver(const ExchangePtr& exchange) {
        // The closure keeps its own copy of the pointer, so the worker can drop its map entry
        // straight after.
        exchange->channel->post([exchange] { deliver(*exchange); });
    }
};

namespace {

std::unique_ptr<HttpClient> g_client;

// This is the libcurl callback for both body and headers. It appends to the vector given as target
// and returns the full count, since any other count makes libcurl abort the transfer.
size_t append(char* bytes, size_t size, size_t count, void* target) {
    auto* out = static_cast<std::vector<char>*>(target);
    out->insert(out->end(), bytes, bytes + size * count);
    return size * count;
}

// Why the request cannot go on the wire as it stands; empty when it can.
std::string refusal(const HttpRequest& request) {
    const std::string scheme = urlScheme(request.getUrl());
    if (scheme != "http" && scheme != "https") return "Refused: only http and https URLs are fetched";
    if (hasControlCharacter(request.getUrl())) return "Refused: the URL holds a control character";
    if (request.getRequestType() == HttpRequest::Type::UNKNOWN) return "Refused: unknown request method";
    // Each line is split at its first colon. For example, "X-Id: 7" gives name "X-Id" and value "
    // 7", which are checked separately.
    for (const auto& line : request.getHeaders()) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || !isHttpToken(line.substr(0, colon)) ||
            !isHeaderValue(line.substr(colon + 1)))
            return "Refused: a header line is not a token and a value on one line";
    }
    return "";
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    // The client is created on first use, and after destroyInstance a later call builds a new one.
    // The static flag registers the exit hook only once, however often the client is rebuilt.
    if (!g_client) {
        g_client.reset(new HttpClient());
        // At exit the thread stops before the TLS library (set up by the
        // constructor, which registered its own clean-up) is cleaned up.
        static const bool stopsAtExit = std::atexit(destroyInstance) == 0;
        (void)stopsAtExit;
    }
    return g_client.get();
}

void HttpClient::destroyInstance() { g_client.reset(); }

HttpClient::HttpClient() {
    static std::once_flag once;
    // Global libcurl set-up runs once per process, even across rebuilt clients, while each client
    // gets its own multi handle.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    if (_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Set under the mutex, so the worker reads it in the same locked step as the queue.
            _stopping = true;
        }
        // Wakes a curl_multi_poll that may wait up to a second, so the join does not wait out that
        // timeout.
        curl_multi_wakeup(_multi);
        _thread.join();
    }
    // Cleaned up only after the join, because the worker uses the multi handle until it returns.
    curl_multi_cleanup(_multi);
}

void HttpClient::sendImmediate(HttpRequest* request) {
    if (!request) return;
    // The retain is released in deliver. Each path here that ends an exchange calls handOver,
    // whose posted deliver releases it.
    request->retain();
    auto e = std::make_shared<Exchange>();
    e->request = request;
    e->channel = MainThreadChannel::open();
    e->url = request->getUrl();
    e->type = request->getRequestType();
    e->data = request->getRequestData();
    e->headers = request->getHeaders();
    // Timeouts are read at send time, so changing them later affects only later requests.
    e->connectTimeout = static_cast<long>(_connectTimeout.count());
    e->transferTimeout = static_cast<long>(_transferTimeout.count());
    const std::string refused = refusal(*request);
    // A refused request never reaches the worker, but its failure is still delivered through the
    // channel like any other result.
    if (!refused.empty()) {
        e->fail(refused);
        Exchange::handOver(e);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _incoming.push_back(e);
    }
    // The worker starts with the first accepted request; refused ones never start it.
    if (!_thread.joinable()) _thread = SignalMask::startThread(&HttpClient::run, this);
    curl_multi_wakeup(_multi);
}

void HttpClient::run() {
    // libcurl reports finished transfers by easy handle, and this map leads back to their
    // exchange. Only this thread touches it.
    std::map<CURL*, ExchangePtr> active;
    for (;;) {
        std::vector<ExchangePtr> incoming;
        bool stopping;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Swapping takes the whole queue while holding the lock only briefly.
            incoming.swap(_incoming);
            stopping = _stopping;
        }
        // On shutdown, running transfers are detached from the multi handle and failed along with
        // the queued ones. ~Exchange frees their easy handles later.
        if (stopping) {
            for (auto& entry : active) {
                curl_multi_remove_handle(_multi, entry.first);
                incoming.push_back(entry.second);
            }
            for (auto& e : incoming) {
                e->fail("The HTTP client was shut down");
                Exchange::handOver(e);
            }
            return;
        }
        for (auto& e : incoming) {
            e->easy = curl_easy_init();
            // A handle that cannot be created, configured or added fails at once and is delivered
            // like any other result.
            if (e->easy && e->setUp() && curl_multi_add_handle(_multi, e->easy) == CURLM_OK) {
                active.emplace(e->easy, e);
            } else {
                e->fail("The HTTP client could not start the exchange");
                Exchange::handOver(e);
            }
        }
        int running = 0;
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = active.find(message->easy_handle);
            if (it == active.end()) continue;
            Exchange& e = *it->second;
            // The code is 0 when no response arrived. Success means libcurl completed the
            // transfer, whatever the status, so a 404 still succeeds and only the code tells it
            // apart.
            curl_easy_getinfo(e.easy, CURLINFO_RESPONSE_CODE, &e.code);
            e.succeed = message->data.result == CURLE_OK;
            if (!e.succeed) e.error = e.errorBuffer[0] ? e.errorBuffer : curl_easy_strerror(message->data.result);
            // The handle is detached before the hand-over, because the exchange, and the handle
            // with it, may be freed once deliver has run.
            curl_multi_remove_handle(_multi, e.easy);
            Exchange::handOver(it->second);
            active.erase(it);
        }
        // Waits until a socket is ready, a wakeup arrives or 1000 ms pass, then loops back for new
        // requests and the stop flag.
        curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
}

void HttpClient::deliver(Exchange& e) {
    // Runs on the main thread. It drops the retain from sendImmediate once the response exists and
    // moves the collected buffers into the response. It then calls the request's callback with the
    // current client and releases the response's reference.
    auto* response = new HttpResponse(e.request);
    e.request->release();
    e.request = nullptr;
    response->setSucceed(e.succeed);
    response->setResponseCode(e.code);
    response->setResponseHeader(std::move(e.header));
    response->setResponseData(std::move(e.body));
    response->setErrorBuffer(e.error);
    const HttpRequest::Callback callback = response->getHttpRequest()->getResponseCallback();
    if (callback) callback(g_client.get(), response);
    response->release();
}

bool HttpClient::Exchange::setUp() {
    using Type = HttpRequest::Type;
    // ok reflects only whether the URL was accepted; the results of the later options are not
    // checked.
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
    // Both the first request and any redirect are limited to http and https, with at most 10
    // redirects.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for timeouts, which it needs when running on a worker
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeout);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transferTimeout);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &header);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    if (type == Type::POST || type == Type::PUT) {
        if (type == Type::PUT) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        // The explicit size lets bodies containing zero bytes go out whole. libcurl does not copy
        // POSTFIELDS, but data lives in the Exchange for the whole transfer. An empty body passes
        // "" rather than a possibly null pointer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(data.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data.empty() ? "" : data.data());
    } else if (type == Type::DELETE) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
    } else {
        // GET and any other remaining type are sent as a plain GET.
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // No wait for a "100 Continue" before a body, unless the request asks for one.
    bool expect = false;
    for (const auto& line : headers) {
        // libcurl keeps a pointer to this list rather than a copy, so it stays in headerList until
        // ~Exchange frees it.
        headerList = curl_slist_append(headerList, line.c_str());
        expect = expect || strncasecmp(line.c_str(), "Expect:", 7) == 0;
    }
    // A bare "Expect:" line makes libcurl send no Expect header at all.
    if (!expect) headerList = curl_slist_append(headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    return ok;
}

}  // namespace network
}  // namespace mg

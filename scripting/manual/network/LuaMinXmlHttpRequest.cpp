/*
 * Runs a script-facing XMLHttpRequest over the engine HTTP client. open records the method and URL
 * onto an engine request, and storeRequestHeader collects headers that send writes onto it before
 * startRequest hands it to the client. Each send numbers a new exchange and retains the object
 * until handleResponse, the client's callback, releases it. handleResponse drops aborted or stale
 * responses; otherwise it sets the error flag or the status, headers and body, then notifies the
 * Lua handler. After a send _request is null, and request() builds a fresh one from the stored
 * type and URL.
 */
#include "scripting/manual/network/LuaMinXmlHttpRequest.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/network/HttpSyntax.h"
#include "scripting/core/ScriptHandlerMgr.h"
#include "scripting/manual/network/NetworkBindings.h"

using mg::network::HttpClient;
using mg::network::HttpRequest;
using mg::network::HttpResponse;

namespace {

// Only all-lower or all-upper names match, so "Post" gives UNKNOWN.
HttpRequest::Type requestTypeOf(const std::string& method) {
    if (method == "post" || method == "POST") return HttpRequest::Type::POST;
    if (method == "get" || method == "GET") return HttpRequest::Type::GET;
    if (method == "put" || method == "PUT") return HttpRequest::Type::PUT;
    if (method == "delete" || method == "DELETE") return HttpRequest::Type::DELETE;
    return HttpRequest::Type::UNKNOWN;
}

}  // namespace

// With nothrow _request may start null; request() then makes it on first use.
LuaMinXmlHttpRequest::LuaMinXmlHttpRequest() : _request(new (std::nothrow) HttpRequest()) {}

LuaMinXmlHttpRequest::~LuaMinXmlHttpRequest() {
    if (_request) _request->release();
}

// A request made here carries only the stored type and URL; headers and body come from send.
HttpRequest* LuaMinXmlHttpRequest::request() {
    if (!_request) {
        _request = new HttpRequest();
        _request->setRequestType(_requestType);
        _request->setUrl(_url);
    }
    return _request;
}

void LuaMinXmlHttpRequest::open(const std::string& method, const std::string& url, bool async) {
    _url = url;
    _method = method;
    _readyState = 1;
    _async = async;
    // A URL longer than five characters ending in ".json" sets response type 4; any other URL
    // leaves the type as it was.
    if (url.size() > 5 && url.compare(url.size() - 5, 5, ".json") == 0) _responseType = 4;
    _requestType = requestTypeOf(method);
    // request() comes first so that _request is not null for setUrl on the next line.
    request()->setRequestType(_requestType);
    _request->setUrl(url);
    _status = 0;
    _aborted = false;
}

void LuaMinXmlHttpRequest::send(const char* data, size_t length) {
    _errorFlag = false;
    // The body is attached only for POST or PUT with non-null, non-empty data.
    if (data && length > 0 && (_method == "post" || _method == "POST" || _method == "put" || _method == "PUT"))
        request()->setRequestData(data, length);
    applyRequestHeaders();
    startRequest();
}

void LuaMinXmlHttpRequest::abort() {
    _aborted = true;
    _readyState = 0;
    // Moving the number on makes the pending response's number differ, so handleResponse only
    // releases it.
    ++_exchange;  // the response in flight, if any, is only released
}

bool LuaMinXmlHttpRequest::storeRequestHeader(const std::string& name, const std::string& value) {
    if (!mg::network::isHttpToken(name) || !mg::network::isHeaderValue(value)) {
        mg::log("XMLHttpRequest: a request header was refused: its name must be a token and its value free of CR, "
                "LF and NUL");
        return false;
    }
    auto found = _requestHeaders.find(name);
    // A repeated name joins values: "a" then "b" gives "a,b".
    if (found == _requestHeaders.end())
        _requestHeaders.emplace(name, value);
    else
        found->second += "," + value;
    return true;
}

void LuaMinXmlHttpRequest::applyRequestHeaders() {
    std::vector<std::string> lines;
    for (const auto& header : _requestHeaders) lines.push_back(header.first + ": " + header.second);
    // With no stored headers the request's headers are left as they were.
    if (!lines.empty()) request()->setHeaders(lines);
}

void LuaMinXmlHttpRequest::startRequest() {
    // The callback keeps this number; a later abort or send makes it stale.
    const unsigned exchange = ++_exchange;
    HttpRequest* sent = request();
    _request = nullptr;  // the client has it from now on
    sent->setResponseCallback([this, exchange](HttpClient* client, HttpResponse* response) {
        handleResponse(client, response, exchange);
    });
    HttpClient::getInstance()->sendImmediate(sent);
    // Balances the reference this object held; retain then keeps this alive for the callback until
    // handleResponse releases it.
    sent->release();
    retain();
}

void LuaMinXmlHttpRequest::parseResponseHeader(const std::string& line) {
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        // The name is all before the first colon and the value all after it, leading space
        // included: "Content-Type: text/html" stores " text/html"; a later line of that name
        // overwrites it.
        _responseHeaders[line.substr(0, colon)] = line.substr(colon + 1);
        return;
    }
    // A status line: the text after the word that holds "HTTP".
    size_t at = 0;
    // "HTTP/1.1 404 Not Found": the first word holds "HTTP", at is 8, the code is "404", rest is
    // "Not Found", giving "404 Not Found". An empty line returns at once.
    for (;;) {
        const size_t start = line.find_first_not_of(' ', at);
        if (start == std::string::npos) return;  // no word holds "HTTP"
        at = std::min(line.find(' ', start), line.size());
        if (line.substr(start, at - start).find("HTTP") != std::string::npos) break;
    }
    const size_t codeStart = line.find_first_not_of(' ', at);
    const size_t codeEnd = codeStart == std::string::npos ? std::string::npos : line.find(' ', codeStart);
    const std::string code = codeStart == std::string::npos ? "" : line.substr(codeStart, codeEnd - codeStart);
    const std::string rest = codeEnd == std::string::npos ? "" : line.substr(codeEnd + 1);
    _statusText = code + " " + rest;
}

void LuaMinXmlHttpRequest::handleResponse(HttpClient*, HttpResponse* response, unsigned exchange) {
    // release balances the retain in startRequest.
    if (_aborted || exchange != _exchange) {
        release();
        return;
    }
    const std::string& tag = response->getHttpRequest()->getTag();
    if (!tag.empty()) mg::log("%s completed", tag.c_str());
    const long code = response->getResponseCode();

    if (!response->isSucceed()) {
        mg::log("Response failed, error buffer: %s", response->getErrorBuffer());
        // Any failed exchange: a completed response is what sets a status.
        _errorFlag = true;
        _status = 0;
        _statusText.clear();
        const int id = handler();
        if (id) mg::log("come in handler, handler is %d", id);
        mgnet::notifyHandler(id);
        release();
        return;
    }

    // Cleared only on success, so after a failure the last good response's headers remain.
    _responseHeaders.clear();
    const std::vector<char>& block = response->getResponseHeader();
    std::string header(block.begin(), block.end());
    // Each '\n'-ended piece is one line, and a last piece without '\n' is parsed too.
    for (size_t start = 0; start < header.size();) {
        size_t end = header.find('\n', start);
        if (end == std::string::npos) end = header.size();
        parseResponseHeader(header.substr(start, end - start));
        start = end + 1;
    }
    // Every completed response is done, with its code and its body.
    _status = static_cast<int>(code);
    _readyState = 4;
    const std::vector<char>& data = response->getResponseData();
    _body.assign(data.begin(), data.end());
    mgnet::notifyHandler(handler());
    release();
}

int LuaMinXmlHttpRequest::handler() {
    return mg::ScriptHandlerMgr::getInstance()->findObjectHandler(
        this, mg::ScriptHandlerMgr::HandlerType::HttpRequestStateChanged);
}

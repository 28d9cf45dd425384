#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/network/HttpClient.h"

// The object behind the Lua class "mg.XMLHttpRequest": the settings and
// headers a script gives it, one engine request per exchange, and what the
// last response brought. Each completed exchange calls the script's handler
// (type 30) once, on the main thread. Sending keeps the object alive until
// its response has been handled.
class LuaMinXmlHttpRequest : public mg::Ref {
public:
    LuaMinXmlHttpRequest();
    ~LuaMinXmlHttpRequest() override;

    const std::string& getUrl() const { return _url; }
    const std::string& getMethod() const { return _method; }
    const std::string& getResponseBody() const { return _body; }
    int getDataSize() const { return static_cast<int>(_body.size()); }
    int getReadyState() const { return _readyState; }
    int getStatus() const { return _status; }
    const std::string& getStatusText() const { return _statusText; }
    int getResponseType() const { return _responseType; }
    void setResponseType(int type) { _responseType = type; }
    uint32_t getTimeout() const { return _timeout; }
    void setTimeout(uint32_t timeout) { _timeout = timeout; }
    bool getAsync() const { return _async; }
    bool getWithCredentials() const { return _withCredentials; }
    void setWithCredentials(bool flag) { _withCredentials = flag; }
    bool getErrorFlag() const { return _errorFlag; }
    bool getAborted() const { return _aborted; }
    // The engine request of the next exchange; null once it was handed to the client.
    mg::network::HttpRequest* getHttpRequest() const { return _request; }
    const std::map<std::string, std::string>& getResponseHeaders() const { return _responseHeaders; }

    void open(const std::string& method, const std::string& url, bool async);
    // data may be null; a body goes out only with POST and PUT.
    void send(const char* data, size_t length);
    void abort();

    // Adds a request header, or appends ",value" to one of that name. A name
    // that is not a token or a value with CR, LF or NUL is refused (logged);
    // answers whether it was stored.
    bool storeRequestHeader(const std::string& name, const std::string& value);
    void applyRequestHeaders();
    void startRequest();
    void parseResponseHeader(const std::string& line);
    // The response of the exchange numbered exchange; a response of an
    // exchange that was aborted or followed by another is only released.
    void handleResponse(mg::network::HttpClient* client, mg::network::HttpResponse* response, unsigned exchange);

private:
    // The engine request, made anew when the last one went to the client.
    mg::network::HttpRequest* request();
    // The Lua handler filed for the object (type 30), 0 for none.
    int handler();

    std::string _url;
    std::string _method;
    std::string _body;
    int _readyState = 0;
    int _status = 0;
    std::string _statusText;
    int _responseType = 0;
    uint32_t _timeout = 0;
    bool _async = false;
    mg::network::HttpRequest* _request = nullptr;
    mg::network::HttpRequest::Type _requestType = mg::network::HttpRequest::Type::GET;
    bool _withCredentials = true;
    std::map<std::string, std::string> _responseHeaders;
    std::map<std::string, std::string> _requestHeaders;
    bool _errorFlag = false;
    bool _aborted = false;
    unsigned _exchange = 0;  // number of the latest exchange; abort moves it on too
};
